#pragma once

#include "game/play/gimmicks/damage_target_gimmick.h"

namespace Kesto::Brackle {

/// A block that shots wear down. Once broken it hides at once and leaves the stage a little later, so that its gauge
/// can run out.
class BreakableGimmick final : public DamageTargetGimmick {
 public:
  static void Describe(TypeBuilder<BreakableGimmick>& type);

  void Defeat(const IDamageSource&) override { Forget(DetachAfterDelay()); }

 private:
  Task<> DetachAfterDelay();

  float defeatedDelay = 1;
};

}  // namespace Kesto::Brackle
