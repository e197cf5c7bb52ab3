/*
 * Counts the enemy states that match one colour and writes the number to a label.
 */
#include "game/play/hud/enemy_panel_ui.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "game/core/context/game_context.h"
#include "game/core/store/targets/enemy_state.h"

namespace Kesto::Brackle {

void EnemyPanelUI::Describe(TypeBuilder<EnemyPanelUI>& type) {
  type.Base<InGameBehaviour>()
      .Field("enemyCountText", &EnemyPanelUI::enemyCountText)
      .Field("enemyType", &EnemyPanelUI::enemyType);
}

Task<> EnemyPanelUI::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  // This happens once, on attach, so the states must be in place by then and later changes to them
  // do not show.
  const auto enemies = context.GetStates<EnemyState>();
  enemyCountText->SetText(FormatNumber(std::ranges::count(enemies, enemyType, &EnemyState::EnemyType)));
}

}  // namespace Kesto::Brackle
