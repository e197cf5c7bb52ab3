#pragma once

#include <map>
#include <span>
#include <unordered_set>

#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/store/targets/enemy_state.h"

namespace Kesto::Brackle {
class StageConfig;
}

namespace Kesto::Brackle::inline Store {

/// One attempt at a stage: its timer, and the medals that it brings.
class StageState final : public InStageState {
 public:
  /// What `RemainSeconds` gives without a limit.
  static constexpr float MaxTimeLimit = 6039;

  /// The stage is the one that `inGameState` is at. `timeLimit` is the stage's, in seconds; 0 or less for none.
  StageState(const InGameState& inGameState, StateRef<TimeState> timeState, float timeLimit,
             const StageConfig& stageConfig);

  /// Tells this attempt from every other in the analytics.
  Guid ChallengeId() const { return _challengeId; }
  /// This stage's, also once the game has moved on to the next at its clear.
  int StageNumber() const { return _stageNumber; }
  bool IsLastStage() const { return _isLastStage; }

  bool HasTimeLimit() const { return _hasTimeLimit; }
  /// `Never` without one.
  float TimeLimit() const { return _timeLimit; }
  /// `-Never` until the timer starts.
  float StartedAt() const { return _startedAt; }
  bool IsTimerStarted() const { return _startedAt >= 0; }
  float RemainSeconds() const;
  bool IsTimeUp() const { return _hasTimeLimit && RemainSeconds() <= 0; }

  MedalAmount AcquiredMedals() const { return _acquiredMedals; }
  /// The bonus that was worked out last.
  MedalAmount BonusMedals() const { return _bonusMedals; }
  MedalAmount MedalAmountOnStart() const { return _medalAmountOnStart; }
  int RemainShotCount() const { return _remainShotCount; }
  const std::unordered_set<EnemyId>& DefeatedEnemyIds() const { return _defeatedEnemyIds; }
  /// With an entry for every type that was in the stage.
  const std::map<EnemyType, int>& DefeatedEnemyCounts() const { return _defeatedEnemyCounts; }

  void StartStage(const InGameState& inGameState);
  void TimerStart() { _startedAt = _timeState->Now(); }
  void AddDefeatedEnemyId(EnemyId id) { _defeatedEnemyIds.insert(id); }
  void AcquireMedal(MedalAmount amount) { _acquiredMedals = _acquiredMedals + amount; }
  void SetRemainShotBonusMedal(int count, MedalBonus bonus);
  void SetEnemyDefeatBonus(std::span<const StateRef<EnemyState>> enemies, const StageConfig& stageConfig);

 private:
  Guid _challengeId = Guid::New();
  int _stageNumber;
  bool _hasTimeLimit;
  float _timeLimit;
  float _startedAt = -Never;
  MedalAmount _acquiredMedals;
  std::unordered_set<EnemyId> _defeatedEnemyIds;
  MedalAmount _bonusMedals;
  MedalAmount _medalAmountOnStart;
  int _remainShotCount = 0;
  bool _isLastStage;
  std::map<EnemyType, int> _defeatedEnemyCounts;
  StateRef<TimeState> _timeState;
};

}  // namespace Kesto::Brackle::inline Store
