#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/type.h"

namespace Wexlor::EnumUtility {

/// The smallest and the largest of an enumeration's described values; two zeros if it has none.
inline std::pair<int64_t, int64_t> GetMinMaxInternal(const Engine::Type& enumeration) {
  if (enumeration.EnumValues().empty()) return {};
  const auto [min, max] = std::ranges::minmax_element(enumeration.EnumValues(), {}, &Engine::EnumValue::value);
  return {min->value, max->value};
}

}  // namespace Wexlor::EnumUtility
