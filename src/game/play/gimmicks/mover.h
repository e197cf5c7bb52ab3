#pragma once

#include "engine/physics/rigid_body.h"
#include "game/play/behaviours/patrol.h"
#include "game/play/gimmicks/gimmick.h"

namespace Kesto::Brackle {

/// Carries the first body below it back and forth between two points, except while time is frozen.
class Mover final : public Gimmick {
 public:
  static void Describe(TypeBuilder<Mover>& type);

  Task<> OnAttach(GameContext& context) override;
  Task<> OnActivate(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;

 private:
  Handle<Transform> moveFrom;
  Handle<Transform> moveTo;
  float moveDuration = 5;
  float moveInitialInterpolation = 0.5f;
  EasingType moveEasingType{};
  Patrol _patrol;
  Handle<RigidBody> _rb;
};

}  // namespace Kesto::Brackle
