/*
 * Shows the remaining shots in full at attach, before the count-up redraws them through
 * UpdateCounts.
 */
#include "game/play/hud/remain_shot_bonus_ui.h"

#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

void RemainShotBonusUI::Describe(TypeBuilder<RemainShotBonusUI>& type) {
  type.Base<BonusUI>().Field("shotCountText", &RemainShotBonusUI::shotCountText);
}

Task<> RemainShotBonusUI::OnAttach(GameContext& context) {
  _shotText = CountText(shotCountText);
  _shotText.Update(context.GetState<StageState>()->RemainShotCount());
  // Comes last so that the label is already written when the base starts attaching.
  return BonusUI::OnAttach(context);
}

}  // namespace Kesto::Brackle
