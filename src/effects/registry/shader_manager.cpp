/*
 * Holds the effect shaders in process state, keyed by name. The table is filtered when it is set,
 * so a lookup hands out what it finds without testing it again.
 */
#include "effects/registry/shader_manager.h"

#include <fmt/core.h>

#include "engine/core/process_state.h"

namespace Pavik::EffectMaterialGenerator::ShaderManager {
namespace {

struct Shaders {
  ShaderTable byName;
};

}  // namespace

void SetShaders(ShaderTable shaderList) {
  // The null test must come first, because the validity test dereferences the handle.
  std::erase_if(shaderList, [](const auto& entry) { return !entry.second || !IsValidEffectShader(*entry.second); });
  Engine::ProcessState<Shaders>().byName = std::move(shaderList);
}

Engine::Handle<Engine::Shader> GetShader(std::string_view shaderName, std::string_view shaderAssetFullName) {
  // The table's `std::less<>` lets `find` take the view without building a string.
  const ShaderTable& shaders = Engine::ProcessState<Shaders>().byName;
  const auto found = shaders.find(shaderName);
  if (found == shaders.end()) {
    throw Engine::InvalidOperationError(fmt::format("Failed to get shader object named {}", shaderAssetFullName));
  }
  return found->second;
}

bool IsValidEffectShader(const Engine::Shader& shader) { return shader.Name() != "Hidden/InternalErrorShader"; }

}  // namespace Pavik::EffectMaterialGenerator::ShaderManager
