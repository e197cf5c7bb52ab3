#pragma once

#include <optional>

#include "game/core/store/shots/shot_effects.h"
#include "game/core/store/shots/shot_type.h"
#include "game/core/store/shots/sling_stick_state.h"
#include "game/core/store/stage/field_state.h"

namespace Kesto::Brackle::inline Store {

/// A shot, from the magazine or its cage to its expiry. Times are on the game clock.
class ShotState final : public InStageState {
 public:
  ShotState(StateRef<TimeState> timeState, StateRef<SlingStickState> slingStickState,
            const StateRef<FieldState>& fieldState, Store::ShotId shotId, Store::ShotType shotType,
            float blockInduceDuration, bool isEnableInduce);

  Store::ShotId ShotId() const { return Id(); }
  Engine::Guid Guid() const { return Id().Value; }
  Store::ShotType ShotType() const { return _shotType; }
  /// 0 for the next to be fired.
  int MagazineIndex() const { return _magazineIndex; }
  void SetMagazineIndex(int index) { _magazineIndex = index; }

  // The preview of its path

  const SlingLevel& SimulatingSlingLevel() const { return _simulatingSlingLevel; }
  float SimulationStartedAt() const { return _simulationStartedAt; }
  bool IsSimulating() const;
  float SimulatingDuration() const { return IsSimulating() ? Now() - _simulationStartedAt : 0; }
  /// Whether the player is pulling at a level that has no preview yet.
  bool CanStartSimulation() const;
  void Simulate(const SlingLevel& level);

  // Its flight

  bool IsFired() const { return _isFired; }
  float FiredAt() const { return _firedAt; }
  /// False once it has expired.
  bool IsActive() const { return _isActive; }
  int HitCount() const { return _hitCount; }
  /// Whether its time has come, by age or by an induced explosion.
  bool IsExpired(float lifeTimeDuration) const;
  bool IsBlink(float lifeTimeDuration) const { return IsExpired(lifeTimeDuration) || IsInduced() || IsStopped(); }
  /// Joins the field's shots.
  void Fire();
  void Hit() { ++_hitCount; }
  /// Leaves the field's shots.
  void Expire();

  // Coming to rest

  /// `Never` unless a stop is pending.
  float StoppedAt() const { return _stoppedAt; }
  bool WillStop() const { return _stoppedAt < Never; }
  bool IsStopped() const { return Now() >= _stoppedAt; }
  float StoppingDuration() const { return IsStopped() ? Now() - _stoppedAt : 0; }
  /// It counts as stopped after this many seconds.
  void Stop(float extension) { _stoppedAt = Now() + extension; }
  void MoveAgain() { _stoppedAt = Never; }

  // Being set off by an explosion

  bool IsEnableInduce() const { return _isEnableInduce; }
  /// For how long after firing it cannot be.
  float BlockInduceDuration() const { return _blockInduceDuration; }
  /// When it goes off; `-Never` unless it has been set off.
  float InducedAt() const { return _inducedAt; }
  bool IsInduced() const { return _inducedAt > 0; }
  bool CanInduce() const;
  void InduceExplosion(float delay) { _inducedAt = Now() + delay; }

  // Items

  std::optional<ItemType> UsedItemType() const { return _usedItemType; }
  void SetUsedItemType(std::optional<ItemType> type) { _usedItemType = type; }
  void AddEffect(StateRef<IShotEffect> effect) { _shotEffects.Add(std::move(effect)); }
  bool HasAnyShotEffect() const { return !_shotEffects.IsEmpty(); }
  bool HasEffect(ItemType type) const;
  PooledList<ItemType> GetAffectedItemTypes() const { return _shotEffects.GetItemTypes(); }
  Damage GetAdditionalDamage(Damage baseDamage, Vector2 velocity) const {
    return _shotEffects.GetAdditionalDamage(baseDamage, velocity);
  }
  std::optional<Store::BurningEmitter> BurningEmitter() const { return _shotEffects.BurningEmitter(); }

 private:
  float Now() const { return _timeState->Now(); }

  Store::ShotType _shotType;
  bool _isFired = false;
  float _firedAt = 0;
  SlingLevel _simulatingSlingLevel = SlingLevel::Invalid;
  float _simulationStartedAt = 0;
  bool _isActive = true;
  float _inducedAt = -Never;
  float _blockInduceDuration;
  bool _isEnableInduce;
  int _magazineIndex = 0;
  int _hitCount = 0;
  float _stoppedAt = Never;
  std::optional<ItemType> _usedItemType;
  StateRef<TimeState> _timeState;
  StateRef<SlingStickState> _slingStickState;
  // The field owns its shots.
  std::weak_ptr<FieldState> _fieldState;
  CompositeShotEffect _shotEffects;
};

}  // namespace Kesto::Brackle::inline Store
