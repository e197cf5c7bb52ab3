/*
 * Hit points as a value: damage yields a new `Hp` with the same maximum, and the constructor holds
 * what is left at 0.
 */
#pragma once

#include <algorithm>

#include "game/core/store/shots/damage.h"

namespace Kesto::Brackle::inline Store {

/// Hit points. Those left never go below 0.
struct Hp {
  // Has 0 of 0, so it counts as defeated.
  constexpr Hp() = default;
  constexpr explicit Hp(float max) : Hp(max, max) {}
  constexpr Hp(float max, float current) : Max(max), Current(std::max(current, 0.f)) {}

  float Max = 0;
  float Current = 0;

  constexpr bool IsDefeated() const { return Current <= 0; }
  // 10 of 10 less 12 gives 0 of 10.
  constexpr Hp operator-(Damage damage) const { return {Max, Current - damage.Value}; }
};

}  // namespace Kesto::Brackle::inline Store
