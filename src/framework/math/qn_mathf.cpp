/*
 * Holds the array extremes, which check for emptiness first because the standard algorithms
 * require an element, and the wrapping of angles and integers.
 */
#include "framework/math/qn_mathf.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Quarn::Core::QnMathf {
namespace {

template <class T>
std::span<const T> NotEmpty(std::span<const T> values) {
  if (values.empty()) throw Engine::OutOfRangeError("The array is empty.");
  return values;
}

}  // namespace

float Max(std::span<const float> values) { return std::ranges::max(NotEmpty(values)); }
float Min(std::span<const float> values) { return std::ranges::min(NotEmpty(values)); }
float Max(std::span<const int> values) { return static_cast<float>(std::ranges::max(NotEmpty(values))); }
float Min(std::span<const int> values) { return static_cast<float>(std::ranges::min(NotEmpty(values))); }

float DeltaAngle(float current, float target) {
  // From 10 to 350 the difference of 340 becomes -20.
  const float delta = Repeat(target - current, 360);
  return delta > 180 ? delta - 360 : delta;
}

int CyclicInt(int value, int width) {
  if (width == 0) return 0;
  // C++ remainders take the dividend's sign: -1 in width 5 gives -1, then 4. In 64 bits, the
  // lowest int % -1 cannot overflow.
  const int64_t remainder = int64_t{value} % width;
  return static_cast<int>(remainder < 0 ? remainder + width : remainder);
}

}  // namespace Quarn::Core::QnMathf
