/*
 * Hands the event's item type and the context to the item detail dialog, which does the showing.
 */
#include "game/play/hud/show_item_detail_dialog_event.h"

#include "game/core/context/game_context.h"
#include "game/play/hud/item_detail_dialog.h"

namespace Kesto::Brackle {

void ShowItemDetailDialogEvent::Execute(GameContext& context) {
  context.GetBehaviour<ItemDetailDialog>()->Show(context, _type);
}

}  // namespace Kesto::Brackle
