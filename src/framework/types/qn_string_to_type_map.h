#pragma once

#include <unordered_map>

#include "engine/core/process_state.h"
#include "engine/core/type_builder.h"
#include "framework/util/qn_string.h"

namespace Quarn::Core {

namespace Detail {
using TypesByName = std::unordered_map<QnString, const Engine::Type*>;
TypesByName FindAppTypesOf(const Engine::Type& base);
}  // namespace Detail

/// The types of the application's modules that can stand for a `T`, by their short names.
template <class T>
class QnStringToTypeMap {
 public:
  /// Made at first use. Throws, every time, if two of the types have one name.
  static const Detail::TypesByName& TypeMap() { return Engine::ProcessState<State>().map; }

 private:
  struct State {
    Detail::TypesByName map = Detail::FindAppTypesOf(Engine::TypeOf<T>());
  };
};

}  // namespace Quarn::Core
