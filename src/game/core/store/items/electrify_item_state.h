#pragma once

#include "game/core/store/items/item_state.h"

// Keep this header out of other headers: where it is seen, `Brackle::` means this inner namespace.
namespace Kesto::Brackle::Brackle::InGame::Store {

class ElectrifyItemState final : public ShotItemState {
 public:
  explicit ElectrifyItemState(int count) : ShotItemState(Kesto::Brackle::ItemType::Electrify, count) {}
};

}  // namespace Kesto::Brackle::Brackle::InGame::Store
