/*
 * Carries a body along a patrol. Attaching finds the body, activation builds the patrol from the
 * two points, and physics steps advance it and write its position to the body.
 */
#include "game/play/gimmicks/mover.h"

#include "game/core/context/game_context.h"
#include "game/core/store/stage/field_state.h"

namespace Kesto::Brackle {

void Mover::Describe(TypeBuilder<Mover>& type) {
  type.Base<Gimmick>()
      .Field("moveFrom", &Mover::moveFrom)
      .Field("moveTo", &Mover::moveTo)
      .Field("moveDuration", &Mover::moveDuration)
      .Field("moveInitialInterpolation", &Mover::moveInitialInterpolation)
      .Field("moveEasingType", &Mover::moveEasingType);
}

Task<> Mover::OnAttach(GameContext& context) {
  co_await Gimmick::OnAttach(context);
  _rb = Owner().GetComponentInChildren<RigidBody>(Search::IncludeInactive);
}

Task<> Mover::OnActivate(GameContext& context) {
  co_await Gimmick::OnActivate(context);
  // The two points are read only here, so moving them later has no effect until the next
  // activation.
  _patrol = {moveFrom->Position(), moveTo->Position(), moveInitialInterpolation, moveDuration, moveEasingType};
  _rb->SetPosition(_patrol.Position());
}

void Mover::OnPhysicsStep(GameContext& context) {
  // Returning before `Step` holds the patrol's progress, so it goes on from the same place.
  if (context.GetState<FieldState>()->IsFreezeTime()) return;
  _patrol.Step();
  _rb->SetPosition(_patrol.Position());
}

}  // namespace Kesto::Brackle
