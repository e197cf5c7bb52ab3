#pragma once

#include <filesystem>
#include <string>

#include "engine/core/type.h"

namespace Wexlor::Automaton {

/// Annotates a type for a tool that generates a state machine from it. It has no effect at run time.
struct GenerateStateMachineAttribute {
  GenerateStateMachineAttribute(std::string namePrefix, const Engine::Type* stateContextType, bool useActivator,
                                bool changeStateToFirstOnCreate, const Engine::Type* stateMachineBaseType,
                                const Engine::Type* stateMachineStateBaseType,
                                const std::filesystem::path& stateIdFilePath)
      : NamePrefix(std::move(namePrefix)),
        UseActivator(useActivator),
        ChangeStateToFirstOnCreate(changeStateToFirstOnCreate),
        FilePath(stateIdFilePath.parent_path().string()),
        StateContextType(stateContextType),
        StateMachineBaseType(stateMachineBaseType),
        StateMachineStateBaseType(stateMachineStateBaseType) {}

  std::string NamePrefix;
  bool UseActivator;
  bool ChangeStateToFirstOnCreate;
  /// The folder of the file that declares the state ids.
  std::string FilePath;
  const Engine::Type* StateContextType;
  const Engine::Type* StateMachineBaseType;
  const Engine::Type* StateMachineStateBaseType;
};

}  // namespace Wexlor::Automaton
