#pragma once

#include "game/core/store/targets/damage_target_state.h"

namespace Kesto::Brackle {

/// What an `HpViewer` shows the hit points of.
class IHpViewable {
 public:
  virtual ~IHpViewable() = default;
  virtual StateRef<IDamageTargetState> DamageTargetState() const = 0;
};

}  // namespace Kesto::Brackle
