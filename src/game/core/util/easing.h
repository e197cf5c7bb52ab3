#pragma once

#include "app/kesto.h"
#include "engine/core/math.h"
#include "framework/math/qn_easing.h"

namespace Kesto::Brackle {

namespace Easing {

/// Each component by the same curve. `t` is not held to 0..1.
Engine::Vector3 Vector3(Engine::Vector3 from, Engine::Vector3 to, float t, Quarn::Core::QnEasing::Type type);

/// Holds `value` to 0..1, and the result to between `start` and `end`, so a curve cannot overshoot.
float ClampEasing(float start, float end, float value, Quarn::Core::QnEasing::Type type);

}  // namespace Easing

/// A number on its way from one value to another. Times are on the game clock.
struct DurationEasingFloat {
  float From = 0;
  float To = 0;
  float Duration = 0;
  float StartedAt = 0;
  Quarn::Core::QnEasing::Type Type{};

  bool IsFinished(float now) const { return Duration <= now - StartedAt; }
  float Easing(float now) const;
};

}  // namespace Kesto::Brackle
