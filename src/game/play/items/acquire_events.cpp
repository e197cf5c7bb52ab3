/*
 * Books the collected pickup first, an item in the pouch or a medal in the stage state, and then
 * starts the pickup's own effect without waiting for it.
 */
#include "game/play/items/acquire_events.h"

#include "game/core/context/game_context.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/play/items/pickups.h"

namespace Kesto::Brackle {

void AcquireItemEvent::Execute(GameContext& context) {
  const auto pouch = context.GetState<ItemPouchState>();
  const ItemType type = _item->ItemType();
  // A type without a slot gets one made with 0, since the next line counts this item in either
  // case.
  if (!pouch->Get(type)) pouch->Items().insert_or_assign(type, ItemStateFactory::Create(type, 0));
  pouch->Get(type)->Increment();
  Forget(_item->Acquire(context));
}

void AcquireMedalEvent::Execute(GameContext& context) {
  context.GetState<StageState>()->AcquireMedal(_medal->Amount());
  Forget(_medal->Acquire(context));
}

}  // namespace Kesto::Brackle
