#pragma once

#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// A way back and forth between two points, taken one physics step at a time.
class Patrol {
 public:
  Patrol() = default;
  /// `interpolation` is how much of the first leg is behind it, from 0 to 1.
  Patrol(Vector3 from, Vector3 to, float interpolation, float legSeconds, EasingType easingType)
      : _from(from), _to(to), _interpolation(interpolation), _legSeconds(legSeconds), _easingType(easingType) {}

  Vector2 Position() const;
  /// Of the current leg: a unit vector, or zero if the two points are one.
  Vector2 Heading() const { return Normalized(Vector2(_to - _from)); }

  /// What is left of a step at the end of a leg is dropped.
  void Step();

 private:
  Vector3 _from;
  Vector3 _to;
  float _interpolation = 0;
  float _legSeconds = 1;
  EasingType _easingType{};
};

}  // namespace Kesto::Brackle
