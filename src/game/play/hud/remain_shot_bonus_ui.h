#pragma once

#include "game/play/hud/bonus_ui.h"

namespace Kesto::Brackle {

/// The bonus of a stage without a time limit: the shots left in the magazine.
class RemainShotBonusUI final : public BonusUI {
 public:
  static void Describe(TypeBuilder<RemainShotBonusUI>& type);

  Task<> OnAttach(GameContext& context) override;

 private:
  void UpdateCounts(const StageState& stage) override { _shotText.Update(Counted(stage.RemainShotCount(), 0)); }

  Handle<Text> shotCountText;

  CountText _shotText;
};

}  // namespace Kesto::Brackle
