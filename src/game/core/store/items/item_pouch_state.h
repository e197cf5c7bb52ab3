#pragma once

#include <map>
#include <string>

#include "game/core/store/items/item_state.h"

namespace Kesto::Brackle::inline Store {

/// The player's items during a stage. It starts with none of each of the six.
class ItemPouchState final : public State, public IInStageState {
 public:
  using ItemMap = std::map<ItemType, StateRef<IItemState>>;

  static void Describe(TypeBuilder<ItemPouchState>& type) { type.Base<State>().Implements<IInStageState>(); }

  ItemPouchState();

  ItemMap& Items() { return _items; }
  const ItemMap& Items() const { return _items; }
  /// Empty for a type that is not in `Items`.
  StateRef<IItemState> Get(ItemType type) const;

  /// Whether an item has been used on the shot that is waiting in the cannon.
  bool IsItemUsed() const { return _isItemUsed; }
  void SetIsItemUsed(bool isItemUsed) { _isItemUsed = isItemUsed; }

  /// As in {"PowerUp":2,"TimeFreezer":0,...}.
  std::string ToJson() const;

 private:
  ItemMap _items;
  bool _isItemUsed = false;
};

}  // namespace Kesto::Brackle::inline Store
