#pragma once

#include "engine/ui/horizontal_layout_group.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// The row of item slots, one for each type; the filled ones stand first.
class ItemPouchUI final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<ItemPouchUI>& type);

  Task<> OnAttach(GameContext& context) override;

 private:
  Handle<HorizontalLayoutGroup> pouch;
};

}  // namespace Kesto::Brackle
