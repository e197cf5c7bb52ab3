/*
 * Turns an item type and a count into the matching item state, which decides whether use also
 * needs a waiting shot.
 */
#include <fmt/core.h>

#include "game/core/store/items/electrify_item_state.h"

namespace Kesto::Brackle::inline Store {

// The count is not clamped here: 150 stays 150 until `SetCount` or `Increment` brings it to 99.
StateRef<IItemState> ItemStateFactory::Create(ItemType type, int count) {
  switch (type) {
    case ItemType::PowerUp:
      return std::make_shared<PowerUpItemState>(count);
    case ItemType::TimeFreezer:
      return std::make_shared<TimeFreezerItemState>(count);
    case ItemType::Bombify:
      return std::make_shared<BombifyItemState>(count);
    case ItemType::Electrify:
      return std::make_shared<Brackle::InGame::Store::ElectrifyItemState>(count);
    case ItemType::BounceShot:
      return std::make_shared<BounceShotItemState>(count);
    case ItemType::BurningShot:
      return std::make_shared<BurningShotItemState>(count);
  }
  // Reached when a number cast to `ItemType`, such as 6, matches no case.
  throw OutOfRangeError(fmt::format("Invalid Item Type (type: {})", static_cast<int>(type)));
}

}  // namespace Kesto::Brackle::inline Store
