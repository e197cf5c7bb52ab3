/*
 * Holds one counted entry per item type for a stage. The constructor fills the map through
 * `ItemStateFactory`, and `Get` and `ToJson` read from it.
 */
#include "game/core/store/items/item_pouch_state.h"

#include "engine/core/json.h"
#include "game/core/util/enum_helper.h"

namespace Kesto::Brackle::inline Store {

ItemPouchState::ItemPouchState() {
  for (const ItemType type : EnumHelper<ItemType>::Values()) _items[type] = ItemStateFactory::Create(type, 0);
}

StateRef<IItemState> ItemPouchState::Get(ItemType type) const {
  const auto found = _items.find(type);
  return found == _items.end() ? nullptr : found->second;
}

std::string ItemPouchState::ToJson() const {
  Json::Members counts;
  // The map is ordered by the enum's number, so `PowerUp` (0) is written first.
  for (const auto& [type, item] : _items)
    counts.emplace_back(Require(EnumHelper<ItemType>::GetName(type)), item->Count());
  return Json(std::move(counts)).ToString();
}

}  // namespace Kesto::Brackle::inline Store
