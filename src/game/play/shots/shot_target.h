#pragma once

#include "engine/scene/transform.h"
#include "game/core/store/ids.h"
#include "game/core/store/shots/damage.h"
#include "game/core/store/targets/damage_target_state.h"

namespace Kesto::Brackle {

/// Anything that a shot or an area effect can hit. It is found from a collider on its object or below.
class IShotTarget {
 public:
  virtual ~IShotTarget() = default;

  virtual Guid TargetId() const = 0;
  virtual bool CanHit(ShotId shotId) const = 0;
  /// How long a ball that hits it stands still.
  virtual float HitStopSeconds() const = 0;
};

/// A gimmick that has hit points, in the state under its id.
class IDamageTargetGimmick : public IShotTarget {
 public:
  static void Describe(TypeBuilder<IDamageTargetGimmick>& type) { type.Interface().Implements<IShotTarget>(); }

  virtual Store::GimmickId GimmickId() const = 0;
  virtual Transform& GetTransform() const = 0;
  /// Its reaction to being broken.
  virtual void Defeat(const IDamageSource& source) = 0;
};

/// A state that takes a plain amount of damage, without its source.
class IDamageTarget : public IDamageTargetState {
 public:
  static void Describe(TypeBuilder<IDamageTarget>& type) { type.Interface().Implements<IDamageTargetState>(); }

  virtual void Damage(Store::Damage damage) = 0;
};

}  // namespace Kesto::Brackle
