/*
 * Gathers the component types of play, from the sling to the HUD, in a single table under one
 * name, and hands that same table to every caller.
 */
#include "game/play/game_play_types.h"

#include "game/play/behaviours/blink.h"
#include "game/play/behaviours/tweens.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/enemies/enemy.h"
#include "game/play/enemies/enemy_locator.h"
#include "game/play/flow/game.h"
#include "game/play/gimmicks/breakable_gimmick.h"
#include "game/play/gimmicks/bumper.h"
#include "game/play/gimmicks/cage.h"
#include "game/play/gimmicks/mover.h"
#include "game/play/gimmicks/pusher.h"
#include "game/play/gimmicks/spinner.h"
#include "game/play/gimmicks/time_freezable.h"
#include "game/play/hud/defeat_enemy_bonus_ui.h"
#include "game/play/hud/enemy_panel_ui.h"
#include "game/play/hud/hp_viewer.h"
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
#include "game/play/items/item_locator.h"
#include "game/play/items/pickups.h"
#include "game/play/shots/electrification.h"
#include "game/play/shots/explosion.h"
#include "game/play/shots/shot.h"
#include "game/play/shots/shot_trajectory_simulator.h"
#include "game/play/sling/cannon.h"
#include "game/play/sling/sling_stick.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {

// Builds the table on the first call and not at program start, so it does not depend on the order
// in which static objects of different source files are set up. C++ guarantees that the table is
// built once even if several threads make the first call together.
const TypeTable& GamePlayTypes() {
  // The types are template arguments, so a new component needs both its header above and an entry
  // here; one that is left out compiles without complaint but is missing from the table.
  static const auto table = TypeTable::Of<
      // Flow
      Game,
      // Behaviours
      Blink, MoveTo, Spawn, Vfx,
      // Sling and shots
      Cannon, Electrification, Explosion, Shot, ShotTrajectorySimulator, SlingStick,
      // Stage
      Enemy, EnemyLocator, FieldItem, FieldMedal, ItemLocator, Stage,
      // Gimmicks
      BreakableGimmick, Bumper, Cage, Mover, Pusher, Spinner, TimeFreezable,
      // HUD
      DefeatEnemyBonusUI, EnemyPanelUI, HpViewer, InGameUI, ItemButton, ItemDetailDialog, ItemEffectIndicator,
      ItemPouchUI, ItemUI, NextStageUI, RemainShotBonusUI, RetireDialog, TimeFreezeCountUI>("Kesto.Brackle.Play");
  // The reference stays valid until the program's static objects are destroyed, so callers may
  // keep it and need no copy.
  return table;
}

}  // namespace Kesto::Brackle
