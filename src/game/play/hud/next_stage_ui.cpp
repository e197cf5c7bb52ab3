/*
 * Fills the page shown before a stage from the states already in the context. Attaching runs in a
 * fixed order: the pouch and the detail dialog together, then the labels, then one panel for each
 * enemy type present. Nothing is refreshed afterwards, so the states must be prepared before the
 * page is attached.
 */
#include "game/play/hud/next_stage_ui.h"

#include <set>

#include <fmt/core.h>

#include "engine/core/number_format.h"
#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/targets/enemy_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/hud/enemy_panel_ui.h"
#include "game/play/hud/item_detail_dialog.h"
#include "game/play/hud/item_pouch_ui.h"
#include "game/play/hud/readout_format.h"

namespace Kesto::Brackle {

void NextStageUI::Describe(TypeBuilder<NextStageUI>& type) {
  type.Base<GameBehaviour>()
      .Field("startButton", &NextStageUI::startButton)
      .Field("backButton", &NextStageUI::backButton)
      .Field("itemPouchUI", &NextStageUI::itemPouchUI)
      .Field("shotCounterObject", &NextStageUI::shotCounterObject)
      .Field("shotCountText", &NextStageUI::shotCountText)
      .Field("timeLimitObject", &NextStageUI::timeLimitObject)
      .Field("timeLimitText", &NextStageUI::timeLimitText)
      .Field("stageCountText", &NextStageUI::stageCountText)
      .Field("enemyPanelGroup", &NextStageUI::enemyPanelGroup)
      .Field("medalAmountText", &NextStageUI::medalAmountText)
      .Field("itemDetailDialog", &NextStageUI::itemDetailDialog)
      .Field("greenEnemyPanelTemplate", &NextStageUI::greenEnemyPanelTemplate)
      .Field("blueEnemyPanelTemplate", &NextStageUI::blueEnemyPanelTemplate)
      .Field("redEnemyPanelTemplate", &NextStageUI::redEnemyPanelTemplate);
}

Task<> NextStageUI::OnAttach(GameContext& context) {
  co_await GameBehaviour::OnAttach(context);
  const std::vector attachments{context.AttachAsync(itemPouchUI), context.AttachAsync(itemDetailDialog)};
  co_await WhenAll(attachments);
  WriteLabels(context);
  co_await AttachEnemyPanels(context);
}

void NextStageUI::WriteLabels(const GameContext& context) const {
  const auto cannon = context.GetState<CannonState>();
  // The cannon and in-game states must exist by now, as they are used unchecked; only the stage
  // may be absent.
  shotCountText->SetText(FormatShotCount(static_cast<int>(cannon->StandByShotIds().size())));
  shotCounterObject->SetActive(!cannon->IsUnlimited());

  const auto stage = context.GetState<StageState>();
  // No stage is treated like a stage without a limit: the clock is set to zero and its object
  // hidden.
  const bool hasTimeLimit = stage && stage->HasTimeLimit();
  timeLimitText->SetText(FormatClock(hasTimeLimit ? SaturatingCast(stage->TimeLimit()) : 0));
  timeLimitObject->SetActive(hasTimeLimit);
  stageCountText->SetText(FormatNumber(stage ? stage->StageNumber() : 0));

  medalAmountText->SetText(context.GetState<InGameState>()->MedalAmount().ToString());
}

Task<> NextStageUI::AttachEnemyPanels(GameContext& context) const {
  std::set<EnemyType> shown;
  std::vector<Task<>> attachments;
  for (const auto& enemy : context.GetStates<EnemyState>()) {
    // The insert fails for a type seen before, so enemies Green, Red, Green make two panels, Green
    // and then Red.
    if (!shown.insert(enemy->EnemyType()).second) continue;
    const auto panel = ResourceHelper::Instantiate(PanelTemplateOf(enemy->EnemyType()), enemyPanelGroup);
    attachments.push_back(context.AttachAsync(panel));
  }
  // This method is no coroutine: the panels are made during the call itself, and the returned task
  // stands for their attaching.
  return WhenAll(attachments);
}

const TemplateRef<EnemyPanelUI>& NextStageUI::PanelTemplateOf(EnemyType type) const {
  switch (type) {
    case EnemyType::Green:
      return greenEnemyPanelTemplate;
    case EnemyType::Red:
      return redEnemyPanelTemplate;
    case EnemyType::Blue:
      return blueEnemyPanelTemplate;
  }
  // Reached only by a value outside the three enumerators. A new enemy type needs a template
  // field, its entry in Describe and a case above, or the page fails to attach once such an enemy
  // is present.
  throw OutOfRangeError(fmt::format("Invalid Enemy Type {0}", static_cast<int>(type)));
}

}  // namespace Kesto::Brackle
