#pragma once

#include "game/core/store/targets/damage_target_state.h"

namespace Kesto::Brackle::inline Store {

/// The state of a gimmick that shots and explosions wear down.
class IDamageTargetGimmickState : public virtual IState {
 public:
  static void Describe(TypeBuilder<IDamageTargetGimmickState>& type) { type.Interface().Implements<IState>(); }

  virtual void Damage(const IDamageSource& source) = 0;
  virtual Store::Hp Hp() const = 0;
};

/// What the states of cages and breakable blocks share. Its id is its gimmick's.
class DamageTargetGimmickState : public DamageTargetState, public IDamageTargetGimmickState {
 public:
  static void Describe(TypeBuilder<DamageTargetGimmickState>& type) {
    type.Base<DamageTargetState>().Implements<IDamageTargetGimmickState>();
  }

  DamageTargetGimmickState(Store::GimmickId gimmickId, Store::Hp hp, StateRef<TimeState> timeState)
      : DamageTargetState(gimmickId, hp, std::move(timeState)) {}

  Store::GimmickId GimmickId() const { return Id(); }
  void Damage(const IDamageSource& source) final { DamageTargetState::Damage(source); }
  Store::Hp Hp() const final { return DamageTargetState::Hp(); }
};

/// A cage, whose shots are set free when it breaks.
class CageState final : public DamageTargetGimmickState {
 public:
  using DamageTargetGimmickState::DamageTargetGimmickState;
};

/// A breakable block.
class BreakableGimmickState final : public DamageTargetGimmickState {
 public:
  using DamageTargetGimmickState::DamageTargetGimmickState;

  Engine::Guid Guid() const { return Id().Value; }
};

}  // namespace Kesto::Brackle::inline Store
