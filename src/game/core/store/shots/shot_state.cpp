/*
 * Tracks a shot through preview, firing, induced explosion and expiry by comparing stored times
 * with the game clock. `Fire` and `Expire` add it to and remove it from the field, while the sling
 * state decides when a preview may run. The shot must be owned by a shared pointer before `Fire`,
 * which hands that ownership to the field.
 */
#include "game/core/store/shots/shot_state.h"

#include <algorithm>

namespace Kesto::Brackle::inline Store {

ShotState::ShotState(StateRef<TimeState> timeState, StateRef<SlingStickState> slingStickState,
                     const StateRef<FieldState>& fieldState, Store::ShotId shotId, Store::ShotType shotType,
                     float blockInduceDuration, bool isEnableInduce)
    : _shotType(shotType),
      _blockInduceDuration(blockInduceDuration),
      _isEnableInduce(isEnableInduce),
      _timeState(std::move(timeState)),
      _slingStickState(std::move(slingStickState)),
      _fieldState(fieldState) {
  SetId(shotId);
}

bool ShotState::IsSimulating() const {
  return !_isFired && _slingStickState->IsDragging() && _simulatingSlingLevel != SlingLevel::Invalid;
}

bool ShotState::CanStartSimulation() const {
  // A preview starts again only when the pull reaches a level other than the one `Simulate` last
  // recorded.
  return _isActive && !_isFired && _slingStickState->IsDragging() && !_slingStickState->IsShotGuarded() &&
         (_simulatingSlingLevel == SlingLevel::Invalid || _simulatingSlingLevel != _slingStickState->SlingLevel());
}

void ShotState::Simulate(const SlingLevel& level) {
  _simulatingSlingLevel = level;
  _simulationStartedAt = Now();
}

bool ShotState::IsExpired(float lifeTimeDuration) const {
  // `_inducedAt` starts at `-Never`, which is before any current time, so `IsInduced` must be
  // asked first. By age the limit is strict: fired at 10 with a lifetime of 5, it expires just
  // after 15.
  return (IsInduced() && _inducedAt <= Now()) || (_isFired && Now() > _firedAt + lifeTimeDuration);
}

void ShotState::Fire() {
  _isFired = true;
  _firedAt = Now();
  if (const auto field = _fieldState.lock()) field->Add(std::static_pointer_cast<ShotState>(shared_from_this()));
}

void ShotState::Expire() {
  _isActive = false;
  if (const auto field = _fieldState.lock()) field->Remove(ShotId());
}

bool ShotState::CanInduce() const {
  return _isEnableInduce && !IsInduced() && _isFired && _isActive && IsExplosive(_shotType) &&
         Now() - _firedAt > _blockInduceDuration;
}

bool ShotState::HasEffect(ItemType type) const {
  const PooledList<ItemType> types = GetAffectedItemTypes();
  return std::ranges::find(types, type) != types.end();
}

}  // namespace Kesto::Brackle::inline Store
