#pragma once

#include "engine/scene/transform.h"
#include "game/core/events/in_game_event.h"
#include "game/core/store/items/item_state.h"
#include "game/core/store/shots/shot_type.h"

namespace Kesto::Brackle {

class Shot;

/// Spends an item of the pouch on the next shot. The sling is guarded until the item has taken effect. Bombify on an
/// enhanced bomb, which it cannot improve, does nothing and costs nothing.
class UseItemEvent final : public InGameEvent<UseItemEvent> {
 public:
  auto Payload() { return std::tie(_type); }

  /// A bomb for a ball, and an enhanced bomb for a bomb.
  static Handle<Shot> InstantiateBombifiedShot(const GameContext& context, ShotType previousShotType,
                                               const Transform& parent);

 private:
  void Execute(GameContext& context) override;

  /// Static, because the event goes back to its pool long before this ends.
  static Task<> Affect(GameContext& context, StateRef<IItemState> item);

  ItemType _type = ItemType::PowerUp;
};

}  // namespace Kesto::Brackle
