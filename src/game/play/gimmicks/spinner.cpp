/*
 * Adds to the object's z angle on each physics step, unless the field state says that time is
 * frozen.
 */
#include "game/play/gimmicks/spinner.h"

#include "engine/core/clock.h"
#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

Task<> Spinner::OnAttach(GameContext& context) {
  co_await Gimmick::OnAttach(context);
  _fieldState = context.GetState<FieldState>();
}

void Spinner::OnPhysicsStep(GameContext&) {
  if (_fieldState->IsFreezeTime()) return;
  Vector3 angles = GetTransform().LocalEulerAngles();
  // The remainder keeps the angle within one turn: 359 plus 3 gives 2.
  angles.z = std::fmod(angles.z + angularVelocity * Clock::PhysicsStep, 360.0f);
  GetTransform().SetLocalEulerAngles(angles);
}

}  // namespace Kesto::Brackle
