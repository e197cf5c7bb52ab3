#pragma once

#include <optional>

#include "app/kesto.h"
#include "engine/core/math.h"

namespace Kesto::Brackle::inline Store {

struct DamageMultiplier {
  static const DamageMultiplier One;

  float Value = 0;

  constexpr DamageMultiplier operator+(DamageMultiplier other) const { return {Value + other.Value}; }
  constexpr DamageMultiplier operator-(DamageMultiplier other) const { return {Value - other.Value}; }
};

inline constexpr DamageMultiplier DamageMultiplier::One{1};

/// It may be negative.
struct Damage {
  float Value = 0;

  constexpr Damage operator+(Damage other) const { return {Value + other.Value}; }
  constexpr Damage operator*(DamageMultiplier multiplier) const { return {Value * multiplier.Value}; }
};

/// How a target that is set on fire burns.
struct BurningEmitter {
  /// The number of ticks.
  int DamageContinuationCount = 0;
  /// Seconds before each tick.
  float DamageSpan = 0;
  Store::Damage Damage;
};

/// Anything that deals damage: a shot, an explosion, an aura or a burn.
class IDamageSource {
 public:
  virtual ~IDamageSource() = default;

  virtual Store::Damage Damage() const = 0;
  /// These three are the impulse that a cage which it breaks gives the shots inside.
  virtual float ExplosionForce() const = 0;
  virtual float ExplosionRadius() const = 0;
  virtual Vector2 Center() const = 0;
  /// Present if it sets its targets on fire.
  virtual std::optional<Store::BurningEmitter> BurningEmitter() const = 0;

  /// Its own reaction to a hit that it dealt.
  virtual void Hit(float hitStopSeconds) = 0;
};

}  // namespace Kesto::Brackle::inline Store
