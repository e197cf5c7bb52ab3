/*
 * Builds the row at attach by making and binding a slot for each item type, then sorting the slots
 * and waiting until all are attached.
 */
#include "game/play/hud/item_pouch_ui.h"

#include "engine/tasks/when.h"
#include "game/core/config/item_config.h"
#include "game/core/context/game_context.h"
#include "game/core/util/enum_helper.h"
#include "game/core/util/resource_helper.h"
#include "game/play/hud/item_ui.h"

namespace Kesto::Brackle {

void ItemPouchUI::Describe(TypeBuilder<ItemPouchUI>& type) {
  type.Base<InGameBehaviour>().Implements<IStageBehaviour>().Field("pouch", &ItemPouchUI::pouch);
}

Task<> ItemPouchUI::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);

  std::vector<Handle<ItemUI>> slots;
  for (const ItemType type : EnumHelper<ItemType>::Values()) {
    slots.push_back(ResourceHelper::Instantiate(context.GetConfig<ItemConfig>()->ItemUITemplate(), pouch));
    slots.back()->SetState(context, type);
  }

  std::vector<Task<>> attachments;
  for (const Handle<ItemUI>& slot : slots) {
    // Runs in a second loop because an empty slot finds its place by looking at the siblings after
    // it, so the whole row must exist and be bound.
    slot->UpdateEmptyItem();
    attachments.push_back(context.AttachAsync(slot));
  }
  co_await WhenAll(attachments);
}

}  // namespace Kesto::Brackle
