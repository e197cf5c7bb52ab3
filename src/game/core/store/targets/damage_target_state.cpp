/*
 * Applies a hit to a target: hit points, time of damage, and a new burn if the source brings one.
 */
#include "game/core/store/targets/damage_target_state.h"

namespace Kesto::Brackle::inline Store {

DamageTargetState::DamageTargetState(StateId id, Store::Hp hp, StateRef<TimeState> timeState)
    : _hp(hp), _timeState(std::move(timeState)) {
  SetId(id);
}

void DamageTargetState::Damage(const IDamageSource& source) {
  _hp = _hp - source.Damage();
  _damagedAt = _timeState->Now();
  // Without an emitter the present burn is kept, so a burn's own ticks don't renew it.
  if (const auto emitter = source.BurningEmitter())
    _burningState = std::make_shared<Store::BurningState>(*emitter, _timeState);
}

}  // namespace Kesto::Brackle::inline Store
