/*
 * Lets a shot item be used only while one is left and the cannon's magazine holds a shot; without
 * a cannon state the answer is no.
 */
#include "game/core/store/items/item_state.h"

#include "game/core/context/game_context.h"
#include "game/core/store/shots/cannon_state.h"

namespace Kesto::Brackle::inline Store {

bool ShotItemState::CanUse(const GameContext& context) const {
  const auto cannon = context.GetState<CannonState>();
  return !IsEmpty() && cannon && !cannon->IsEmpty();
}

}  // namespace Kesto::Brackle::inline Store
