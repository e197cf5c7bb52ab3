/*
 * Keeps the timer and the medals of one attempt. The remaining time isn't counted down but worked
 * out from the shared clock at each call. Both bonus setters overwrite the same total, so the one
 * called last decides it.
 */
#include "game/core/store/stage/stage_state.h"

#include "game/core/config/stage_config.h"

namespace Kesto::Brackle::inline Store {

// Members are initialised in the order of their declaration, so `_hasTimeLimit` and `_stageNumber`
// must stay declared ahead of the members worked out from them.
StageState::StageState(const InGameState& inGameState, StateRef<TimeState> timeState, float timeLimit,
                       const StageConfig& stageConfig)
    : _stageNumber(inGameState.StageNumber()),
      _hasTimeLimit(timeLimit > 0),
      _timeLimit(_hasTimeLimit ? timeLimit : Never),
      _isLastStage(_stageNumber >= stageConfig.MaxStageNumber()),
      _timeState(std::move(timeState)) {}

float StageState::RemainSeconds() const {
  if (!_hasTimeLimit) return MaxTimeLimit;
  // With a limit of 60 and a start at 5, a clock of 20 leaves 45.
  return IsTimerStarted() ? std::max(_timeLimit - (_timeState->Now() - _startedAt), 0.f) : _timeLimit;
}

void StageState::StartStage(const InGameState& inGameState) {
  _acquiredMedals = {};
  _medalAmountOnStart = inGameState.MedalAmount();
}

void StageState::SetRemainShotBonusMedal(int count, MedalBonus bonus) {
  _remainShotCount = count;
  _bonusMedals = MedalAmount(count) * bonus;
}

void StageState::SetEnemyDefeatBonus(std::span<const StateRef<EnemyState>> enemies, const StageConfig& stageConfig) {
  _defeatedEnemyCounts.clear();
  _bonusMedals = {};
  for (const StateRef<EnemyState>& enemy : enemies) {
    // The lookup comes before the defeat check because it creates the entry, at 0, for types of
    // which none was defeated.
    int& count = _defeatedEnemyCounts[enemy->EnemyType()];
    if (!enemy->Hp().IsDefeated()) continue;
    ++count;
    _bonusMedals = _bonusMedals + stageConfig.GetDefeatedMedalAmount(enemy->EnemyType());
  }
}

}  // namespace Kesto::Brackle::inline Store
