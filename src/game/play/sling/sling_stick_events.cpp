/*
 * Applies the steps of a pull to the shared SlingStickState and lets the device vibrate for the
 * level that results. The state is changed first and its level read afterwards, so the player
 * feels the new level and not the old one. A cancelled pull ends without vibration.
 */
#include "game/play/sling/sling_stick_events.h"

#include "app/util/ks_vibrator.h"
#include "game/core/config/sling_level_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/shots/sling_stick_state.h"

namespace Kesto::Brackle {
namespace {

// The level sets the length. Without a vibrator instance nothing happens.
void VibrateFor(const SlingLevel& level) {
  if (const auto vibrator = Core::KsVibrator::Instance()) vibrator->Vibrate(level.VibrationSeconds());
}

}  // namespace

void SlingStickTouchDownEvent::Execute(GameContext& context) {
  const auto sling = context.GetState<SlingStickState>();
  sling->BeginDrag(_position, *context.GetConfig<SlingLevelConfig>());
  VibrateFor(sling->SlingLevel());
}

void SlingStickDraggingEvent::Execute(GameContext& context) {
  const auto sling = context.GetState<SlingStickState>();
  // This has to be a copy, since the drag below may change the level it is compared with. Without
  // the comparison every drag event would vibrate.
  const SlingLevel before = sling->SlingLevel();
  sling->Dragging(_position, *context.GetConfig<SlingLevelConfig>());
  if (sling->SlingLevel() != before) VibrateFor(sling->SlingLevel());
}

void SlingStickTouchUpEvent::Execute(GameContext& context) {
  const auto sling = context.GetState<SlingStickState>();
  sling->EndDrag(_position, *context.GetConfig<SlingLevelConfig>());
  VibrateFor(sling->SlingLevel());
}

void SlingStickCancelDragEvent::Execute(GameContext& context) { context.GetState<SlingStickState>()->CancelDrag(); }

}  // namespace Kesto::Brackle
