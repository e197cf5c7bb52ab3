#pragma once

#include <vector>

#include "app/kesto.h"
#include "engine/core/type_builder.h"
#include "foundation/core/runtime_type.h"

namespace Kesto::Brackle {

/// Without repeats.
using RuntimeTypeIdSet = std::vector<Wexlor::RuntimeTypeId>;

namespace RuntimeTypeIdsManager {

/// The ids of the type, its bases and its interfaces, as far as their descriptions name them. Worked out once.
const RuntimeTypeIdSet& Get(const Type& type);

template <class T>
const RuntimeTypeIdSet& GenerateRuntimeTypeIds(const T& object) {
  return Get(DynamicTypeOf(object));
}

}  // namespace RuntimeTypeIdsManager

template <class T>
struct RuntimeTypeIdsOf {
  static const RuntimeTypeIdSet& Ids() { return RuntimeTypeIdsManager::Get(TypeOf<T>()); }
};

/// Appends the ids that `to` lacks.
void AddRuntimeTypeIds(RuntimeTypeIdSet& to, const RuntimeTypeIdSet& ids);

}  // namespace Kesto::Brackle
