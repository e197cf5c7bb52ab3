/*
 * Applies the library's easing curves to vectors, to clamped values and to timed numbers.
 */
#include "game/core/util/easing.h"

#include <algorithm>

namespace Kesto::Brackle {

namespace QnEasing = Quarn::Core::QnEasing;

Vector3 Easing::Vector3(Engine::Vector3 from, Engine::Vector3 to, float t, QnEasing::Type type) {
  const auto curve = [&](int axis) { return QnEasing::Easing(from[axis], to[axis], t, type); };
  return {curve(0), curve(1), curve(2)};
}

float Easing::ClampEasing(float start, float end, float value, QnEasing::Type type) {
  // The bounds are sorted because `std::clamp` needs the lower one first, and an ease from 5 to 2
  // falls.
  return std::clamp(QnEasing::Easing(start, end, Clamp01(value), type), std::min(start, end), std::max(start, end));
}

float DurationEasingFloat::Easing(float now) const {
  // Testing for the end first keeps a zero `Duration` from being a divisor once the start is
  // reached.
  return IsFinished(now) ? To : QnEasing::Easing(From, To, (now - StartedAt) / Duration, Type);
}

}  // namespace Kesto::Brackle
