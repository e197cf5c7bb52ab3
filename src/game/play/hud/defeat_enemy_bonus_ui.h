#pragma once

#include "game/play/hud/bonus_ui.h"

namespace Kesto::Brackle {

/// The bonus of a timed stage: the defeated enemies, with a row for each colour that the stage had.
class DefeatEnemyBonusUI final : public BonusUI {
 public:
  static void Describe(TypeBuilder<DefeatEnemyBonusUI>& type);

  Task<> OnAttach(GameContext& context) override;

 private:
  void UpdateCounts(const StageState& stage) override;
  CountText& TextOf(EnemyType type);

  Handle<SceneObject> greenEnemyContainer;
  Handle<SceneObject> blueEnemyContainer;
  Handle<SceneObject> redEnemyContainer;
  Handle<Text> greenEnemyText;
  Handle<Text> blueEnemyText;
  Handle<Text> redEnemyText;

  CountText _greenEnemyText;
  CountText _redEnemyText;
  CountText _blueEnemyText;
};

}  // namespace Kesto::Brackle
