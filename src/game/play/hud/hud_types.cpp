/*
 * Builds the table of HUD classes under the name "Hud". `BonusUI` is abstract and so is not listed
 * itself, only panels that derive from it.
 */
#include "game/play/hud/hud_types.h"

#include "game/play/hud/defeat_enemy_bonus_ui.h"
#include "game/play/hud/enemy_panel_ui.h"
#include "game/play/hud/in_game_ui.h"
#include "game/play/hud/item_button.h"
#include "game/play/hud/item_detail_dialog.h"
#include "game/play/hud/item_effect_indicator.h"
#include "game/play/hud/item_pouch_ui.h"
#include "game/play/hud/item_ui.h"
#include "game/play/hud/next_stage_ui.h"
#include "game/play/hud/remain_shot_bonus_ui.h"
#include "game/play/hud/retire_dialog.h"
#include "game/play/hud/time_freeze_count_ui.h"

namespace Kesto::Brackle {

const TypeTable& HudTypes() {
  // Built on the first call, which the language makes safe between threads, and kept until the
  // program ends, so the reference can be held.
  static const auto table =
      TypeTable::Of<DefeatEnemyBonusUI, EnemyPanelUI, InGameUI, ItemButton, ItemDetailDialog, ItemEffectIndicator,
                    ItemPouchUI, ItemUI, NextStageUI, RemainShotBonusUI, RetireDialog, TimeFreezeCountUI>("Hud");
  return table;
}

}  // namespace Kesto::Brackle
