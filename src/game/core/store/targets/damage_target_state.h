#pragma once

#include "game/core/store/targets/burning_state.h"
#include "game/core/store/targets/hp.h"

namespace Kesto::Brackle::inline Store {

/// The hit points of an enemy, a cage or a breakable block, when it was last damaged, and whether it burns.
class IDamageTargetState : public virtual IState {
 public:
  static void Describe(TypeBuilder<IDamageTargetState>& type) { type.Interface().Implements<IState>(); }

  virtual Store::Hp Hp() const = 0;
  /// `-Never` until it is first damaged.
  virtual float DamagedAt() const = 0;
  virtual bool IsBurning() const = 0;
};

/// What enemies, cages and breakable gimmicks have in common: hit points, and a burn.
class DamageTargetState : public InStageState, public IDamageTargetState {
 public:
  static void Describe(TypeBuilder<DamageTargetState>& type) {
    type.Base<InStageState>().Implements<IDamageTargetState>();
  }

  Store::Hp Hp() const override { return _hp; }
  float DamagedAt() const override { return _damagedAt; }
  bool IsBurning() const override { return _burningState && !_burningState->IsExpired(); }
  /// The latest burn, which may have expired; empty if there was none.
  StateRef<Store::BurningState> BurningState() const { return _burningState; }

  /// Also on a defeated target. A source that burns starts the burn anew.
  void Damage(const IDamageSource& source);

 protected:
  DamageTargetState(StateId id, Store::Hp hp, StateRef<TimeState> timeState);

 private:
  Store::Hp _hp;
  float _damagedAt = -Never;
  StateRef<Store::BurningState> _burningState;
  StateRef<TimeState> _timeState;
};

}  // namespace Kesto::Brackle::inline Store
