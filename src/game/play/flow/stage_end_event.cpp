/*
 * Closes a stage in a fixed order: settle the bonus, work out the medals earned, report, store the
 * progress, and last end the stage in the `InGameState`. Each step reads what an earlier one left:
 * the bonus lies in the `StageState`, and the earned amount is kept in the event for both the
 * report and the storage. A time-up is stored just as a failure is, while a retire skips storing.
 */
#include "game/play/flow/stage_end_event.h"

#include "game/core/config/stage_config.h"
#include "game/core/context/game_context.h"
#include "game/core/storage/player_storage.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/store/targets/enemy_state.h"
#include "game/play/flow/analytics_event.h"
#include "game/play/flow/progress_events.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {
namespace {

int ShotsLeft(const GameContext& context) {
  return static_cast<int>(context.GetState<CannonState>()->StandByShotIds().size());
}

}  // namespace

void StageEndEvent::Execute(GameContext& context) {
  SettleBonus(context);
  // Has to follow `SettleBonus`, because the sum includes the bonus medals.
  _acquiredMedalAmount = AcquiredMedalAmount(context);
  // Comes before the progress is stored. Storing refreshes the player's total, and `NewTotal`
  // would then count the stage twice: 100 medals and 20 earned give 120 here, but 140 afterwards.
  Report(context);
  switch (_endType) {
    case StageEndType::Clear:
      ClearStage(context);
      break;
    case StageEndType::Failure:
      Failure(context);
      break;
    case StageEndType::TimeUp:
      TimeUpStage(context);
      break;
    case StageEndType::Retire:
      break;
    default:
      throw OutOfRangeError("A stage cannot end in that way.");
  }
  context.GetState<InGameState>()->EndStage();
}

void StageEndEvent::SettleBonus(GameContext& context) const {
  const auto attempt = context.GetState<StageState>();
  const Handle<StageConfig> config = context.GetConfig<StageConfig>();
  // A timed stage earns its bonus from its enemies on any end but a retire, so also when the time
  // runs out. Any other stage earns it from the shots left, and only on a clear.
  if (attempt->HasTimeLimit()) {
    if (_endType != StageEndType::Retire) attempt->SetEnemyDefeatBonus(context.GetStates<EnemyState>(), *config);
  } else if (IsClear()) {
    attempt->SetRemainShotBonusMedal(ShotsLeft(context), config->RemainShotMedalBonus());
  }
}

MedalAmount StageEndEvent::AcquiredMedalAmount(GameContext& context) const {
  const auto attempt = context.GetState<StageState>();
  return _endType == StageEndType::Retire ? MedalAmount() : attempt->AcquiredMedals() + attempt->BonusMedals();
}

MedalAmount StageEndEvent::NewTotal(GameContext& context) const {
  return context.GetState<InGameState>()->MedalAmount() + _acquiredMedalAmount;
}

void StageEndEvent::Report(GameContext& context) const {
  const auto attempt = context.GetState<StageState>();
  // Shots used are the capacity less those still standing by: a magazine of 8 with 3 left reports
  // 5.
  const int magazineCapacity = context.GetBehaviour<Stage>()->ShotConfig().MagazineCapacity();
  AnalyticsEvent::Log(AnalyticsEvent::StageEnd,
                      {{AnalyticsEvent::Stage, attempt->StageNumber()},
                       {AnalyticsEvent::ChallengeId, attempt->ChallengeId().ToString()},
                       {AnalyticsEvent::EndTime, double{context.GetState<TimeState>()->Now()}},
                       {AnalyticsEvent::Result, IsClear() ? 1 : 0},
                       {AnalyticsEvent::ShotNum, magazineCapacity - ShotsLeft(context)},
                       {AnalyticsEvent::LeftEnemy, context.GetState<FieldState>()->EnemyCount()},
                       {AnalyticsEvent::BoardId, context.GetState<InGameState>()->StagePath()},
                       {AnalyticsEvent::OwnedItems, context.GetState<ItemPouchState>()->ToJson()},
                       {AnalyticsEvent::GetMedal, _acquiredMedalAmount.Value},
                       {AnalyticsEvent::MedalAmount, NewTotal(context).Value}});
}

void StageEndEvent::ClearStage(GameContext& context) const {
  const int stageNumber = context.GetState<StageState>()->StageNumber();
  // Clearing the last stage stores 0 cleared stages and no medals, so progress starts over; with
  // 10 stages, clearing the 9th stores 9 and the 10th stores 0. The pouch's items are stored in
  // both cases.
  if (stageNumber == context.GetConfig<StageConfig>()->MaxStageNumber()) {
    SaveStorage(context, MedalAmount(), 0);
  } else {
    SaveStorage(context, NewTotal(context), stageNumber);
  }
  // Brings the `InGameState` up to what was just saved, so it has to follow the save.
  ResumeStoredProgress(context);
}

void StageEndEvent::Failure(GameContext& context) const {
  // The cleared stage number stays as it was, but the medals earned and the items as they now
  // stand are kept.
  SaveStorage(context, NewTotal(context), context.GetStorage()->ClearedStageNumber());
  ResumeStoredProgress(context);
}

void StageEndEvent::SaveStorage(GameContext& context, MedalAmount medalAmount, int clearedStageNumber) {
  const auto storage = context.GetStorage();
  storage->SetClearedStageNumber(clearedStageNumber);
  storage->SetMedalAmount(medalAmount);
  // The rows are rebuilt from the pouch; without the clear, each save would append a second set.
  storage->Items().clear();
  for (const auto& [type, item] : context.GetState<ItemPouchState>()->Items()) {
    storage->Items().emplace_back(type, item->Count());
  }
  context.SaveStorage(storage);
}

}  // namespace Kesto::Brackle
