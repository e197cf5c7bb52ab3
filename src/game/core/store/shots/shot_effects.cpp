/*
 * Combines the effects on one shot: item types are joined, extra damage is summed, and the first
 * burn found wins.
 */
#include "game/core/store/shots/shot_effects.h"

namespace Kesto::Brackle::inline Store {

PooledList<ItemType> ShotEffect::ListOf(ItemType type) {
  PooledList<ItemType> types;
  types.push_back(type);
  return types;
}

std::optional<BurningEmitter> CompositeShotEffect::BurningEmitter() const {
  for (const auto& effect : _effects) {
    if (const auto emitter = effect->BurningEmitter()) return emitter;
  }
  return std::nullopt;
}

PooledList<ItemType> CompositeShotEffect::GetItemTypes() const {
  PooledList<ItemType> types;
  for (const auto& effect : _effects) {
    const PooledList<ItemType> own = effect->GetItemTypes();
    types.insert(types.end(), own.begin(), own.end());
  }
  return types;
}

// The base damage is not in the sum, and each effect gets the same base, so effects do not
// compound. With base 10, a power-up of 1.5 adds 5.
Damage CompositeShotEffect::GetAdditionalDamage(Damage baseDamage, Vector2 velocity) const {
  Damage sum;
  for (const auto& effect : _effects) sum = sum + effect->GetAdditionalDamage(baseDamage, velocity);
  return sum;
}

}  // namespace Kesto::Brackle::inline Store
