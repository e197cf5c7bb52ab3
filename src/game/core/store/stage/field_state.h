#pragma once

#include <unordered_map>

#include "game/core/store/stage/time_state.h"

namespace Kesto::Brackle::inline Store {

class EnemyState;
class ShotState;

/// The shots in flight, the enemies that are left, and the time freezer's window.
class FieldState final : public InStageState {
 public:
  explicit FieldState(StateRef<TimeState> timeState) : _timeState(std::move(timeState)) {}

  /// In place of any with the same id.
  void Add(const StateRef<ShotState>& shot);
  void Add(const StateRef<EnemyState>& enemy);
  /// True if it was there.
  bool Remove(ShotId id) { return _shots.erase(id) > 0; }
  bool Remove(EnemyId id) { return _enemies.erase(id) > 0; }

  int ShotCount() const { return static_cast<int>(_shots.size()); }
  int EnemyCount() const { return static_cast<int>(_enemies.size()); }
  bool AreAllShotsExpired() const { return _shots.empty(); }
  bool AreAllEnemiesDefeated() const { return _enemies.empty(); }

  void FreezeTime(float duration);
  /// Also true before the clock first advances.
  bool IsFreezeTime() const { return _timeState->Now() <= _timeFreezeFinishedAt; }
  float TimeFreezeStartedAt() const { return _timeFreezeStartedAt; }
  float TimeFreezeFinishedAt() const { return _timeFreezeFinishedAt; }

 private:
  std::unordered_map<ShotId, std::shared_ptr<ShotState>> _shots;
  std::unordered_map<EnemyId, std::shared_ptr<EnemyState>> _enemies;
  StateRef<TimeState> _timeState;
  float _timeFreezeFinishedAt = 0;
  float _timeFreezeStartedAt = 0;
};

}  // namespace Kesto::Brackle::inline Store
