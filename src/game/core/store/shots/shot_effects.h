#pragma once

#include <optional>
#include <vector>

#include "engine/core/pooled_list.h"
#include "game/core/store/items/item_type.h"
#include "game/core/store/shots/damage.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle::inline Store {

/// What an item does to a shot. It lives in the shot's state, not in the context's store.
class IShotEffect : public virtual IState {
 public:
  static void Describe(TypeBuilder<IShotEffect>& type) { type.Interface().Implements<IState>(); }

  virtual std::optional<Store::BurningEmitter> BurningEmitter() const = 0;
  virtual PooledList<ItemType> GetItemTypes() const = 0;
  virtual Damage GetAdditionalDamage(Damage baseDamage, Vector2 velocity) const = 0;
};

class ShotEffect : public State, public IShotEffect {
 public:
  static void Describe(TypeBuilder<ShotEffect>& type) { type.Base<State>().Implements<IShotEffect>(); }

  std::optional<Store::BurningEmitter> BurningEmitter() const override { return std::nullopt; }
  Damage GetAdditionalDamage(Damage, Vector2) const override { return {}; }

 protected:
  static PooledList<ItemType> ListOf(ItemType type);
};

class PowerUpShotEffect final : public ShotEffect {
 public:
  explicit PowerUpShotEffect(Store::DamageMultiplier multiplier) : _multiplier(multiplier) {}

  Store::DamageMultiplier DamageMultiplier() const { return _multiplier; }
  PooledList<ItemType> GetItemTypes() const override { return ListOf(ItemType::PowerUp); }
  Damage GetAdditionalDamage(Damage baseDamage, Vector2) const override {
    return baseDamage * (_multiplier - Store::DamageMultiplier::One);
  }

 private:
  Store::DamageMultiplier _multiplier;
};

/// Adds damage in proportion to the shot's speed.
class BounceUpShotEffect final : public ShotEffect {
 public:
  explicit BounceUpShotEffect(DamageMultiplier multiplierPerVelocity) : _multiplierPerVelocity(multiplierPerVelocity) {}

  PooledList<ItemType> GetItemTypes() const override { return ListOf(ItemType::BounceShot); }
  Damage GetAdditionalDamage(Damage, Vector2 velocity) const override {
    return Damage{glm::length(velocity)} * _multiplierPerVelocity;
  }

 private:
  DamageMultiplier _multiplierPerVelocity;
};

class BurningShotEffect final : public ShotEffect {
 public:
  explicit BurningShotEffect(Store::BurningEmitter emitter) : _emitter(emitter) {}

  std::optional<Store::BurningEmitter> BurningEmitter() const override { return _emitter; }
  PooledList<ItemType> GetItemTypes() const override { return ListOf(ItemType::BurningShot); }

 private:
  Store::BurningEmitter _emitter;
};

/// Only marks the shot: its aura deals the damage.
class ElectrifyShotEffect final : public ShotEffect {
 public:
  PooledList<ItemType> GetItemTypes() const override { return ListOf(ItemType::Electrify); }
};

/// All effects of one shot, in the order they were added.
class CompositeShotEffect final : public ShotEffect {
 public:
  bool IsEmpty() const { return _effects.empty(); }
  void Add(StateRef<IShotEffect> effect) { _effects.push_back(std::move(effect)); }

  /// That of the first effect which has one.
  std::optional<Store::BurningEmitter> BurningEmitter() const override;
  /// With repeats.
  PooledList<ItemType> GetItemTypes() const override;
  Damage GetAdditionalDamage(Damage baseDamage, Vector2 velocity) const override;

  /// Drops the effects without disposing them.
  void Dispose() override { _effects.clear(); }

 private:
  std::vector<StateRef<IShotEffect>> _effects;
};

}  // namespace Kesto::Brackle::inline Store
