#pragma once

#include <cmath>

/// Comparisons in which values within a tolerance of each other count as equal.
namespace Wexlor::Assertions::FloatComparer {

inline bool AreEqual(float expected, float actual, float tolerance) { return std::abs(actual - expected) <= tolerance; }
constexpr bool LessThanOrEqual(float left, float right, float tolerance) { return right - left >= -tolerance; }
constexpr bool GreaterThanOrEqual(float left, float right, float tolerance) { return right - left <= tolerance; }
constexpr bool LessThan(float left, float right, float tolerance) { return right - left > tolerance; }
constexpr bool GreaterThan(float left, float right, float tolerance) { return right - left < -tolerance; }

}  // namespace Wexlor::Assertions::FloatComparer
