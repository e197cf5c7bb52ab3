#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <limits>

namespace Wexlor::PrimitiveExtensions {

constexpr bool IsDefault(std::floating_point auto value) { return value == 0; }

/// Within a millionth of the larger of the two.
inline bool AlmostEquals(float a, float b) {
  constexpr auto Millionth = std::bit_cast<float>(0x358637BD);
  constexpr float Smallest = std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(std::max(std::abs(a), std::abs(b)) * Millionth, 8 * Smallest);
}

}  // namespace Wexlor::PrimitiveExtensions
