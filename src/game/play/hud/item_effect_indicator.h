#pragma once

#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// Marks an object that shows an item's effect. It has no logic of its own.
class ItemEffectIndicator final : public InGameBehaviour {
 public:
  static void Describe(TypeBuilder<ItemEffectIndicator>& type) { type.Base<InGameBehaviour>(); }
};

}  // namespace Kesto::Brackle
