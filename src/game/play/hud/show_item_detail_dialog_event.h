#pragma once

#include "game/core/events/in_game_event.h"
#include "game/core/store/items/item_type.h"

namespace Kesto::Brackle {

/// Opens an item's detail on whichever screen is attached.
class ShowItemDetailDialogEvent final : public InGameEvent<ShowItemDetailDialogEvent> {
 public:
  auto Payload() { return std::tie(_type); }

 private:
  void Execute(GameContext& context) override;

  ItemType _type{};
};

}  // namespace Kesto::Brackle
