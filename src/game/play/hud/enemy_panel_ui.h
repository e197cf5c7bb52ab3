#pragma once

#include "engine/ui/text.h"
#include "game/core/store/targets/enemy_type.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// On the next-stage page: how many enemies of one colour the stage has.
class EnemyPanelUI final : public InGameBehaviour {
 public:
  static void Describe(TypeBuilder<EnemyPanelUI>& type);

  Task<> OnAttach(GameContext& context) override;

 private:
  Handle<Text> enemyCountText;
  EnemyType enemyType = EnemyType::Green;
};

}  // namespace Kesto::Brackle
