#pragma once

#include "engine/physics/rigid_body.h"
#include "game/play/gimmicks/gimmick.h"

namespace Kesto::Brackle {

/// Stops a loose body dead while time is frozen, and then lets it go on as it was.
class TimeFreezable final : public Gimmick {
 public:
  static void Describe(TypeBuilder<TimeFreezable>& type) { type.Base<Gimmick>().Field("rb", &TimeFreezable::rb); }

  Task<> OnAttach(GameContext& context) override;
  void OnUpdate(GameContext& context) override;

 private:
  Handle<RigidBody> rb;
  BodyConstraints _defaultConstraints = BodyConstraints::None;
  Vector2 _restoreVelocity;
  float _restoreAngularVelocity = 0;
};

}  // namespace Kesto::Brackle
