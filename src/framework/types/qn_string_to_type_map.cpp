#include "framework/types/qn_string_to_type_map.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "framework/types/qn_cached_assembly.h"

namespace Quarn::Core::Detail {

TypesByName FindAppTypesOf(const Engine::Type& base) {
  TypesByName types;
  for (const QnCachedAssembly* assembly : QnCachedAssembly::GetAssemblies(QnAssemblyCategories::App)) {
    for (const Engine::Type* type : assembly->GetTypes()) {
      if (!base.IsAssignableFrom(*type)) continue;
      const Engine::Type* holder = types.try_emplace(QnString(type->Name()), type).first->second;
      if (holder != type) {
        throw Engine::ArgumentError(fmt::format("{} and {} have the same key.", holder->FullName(), type->FullName()));
      }
    }
  }
  return types;
}

}  // namespace Quarn::Core::Detail
