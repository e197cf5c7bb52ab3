/*
 * Eases a position between two ends that trade places whenever a leg is complete, so the same
 * interpolation also leads back.
 */
#include "game/play/behaviours/patrol.h"

#include "engine/core/clock.h"
#include "game/core/util/easing.h"

namespace Kesto::Brackle {

Vector2 Patrol::Position() const { return Easing::Vector3(_from, _to, _interpolation, _easingType); }

void Patrol::Step() {
  _interpolation += Clock::PhysicsStep / _legSeconds;
  if (_interpolation < 1) return;
  std::swap(_from, _to);
  _interpolation = 0;
}

}  // namespace Kesto::Brackle
