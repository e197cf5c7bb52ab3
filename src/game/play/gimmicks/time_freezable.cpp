/*
 * Switches a body between its own constraints and a full freeze, and carries its velocities across
 * the gap.
 */
#include "game/play/gimmicks/time_freezable.h"

#include "game/core/context/game_context.h"
#include "game/core/store/stage/field_state.h"

namespace Kesto::Brackle {

Task<> TimeFreezable::OnAttach(GameContext& context) {
  // Read once on attach, so constraints set later by other code are put back to these on the next
  // update.
  _defaultConstraints = rb->Constraints();
  return Gimmick::OnAttach(context);
}

void TimeFreezable::OnUpdate(GameContext& context) {
  using enum BodyConstraints;
  const BodyConstraints current = rb->Constraints();
  const BodyConstraints target = context.GetState<FieldState>()->IsFreezeTime() ? FreezeAll : _defaultConstraints;
  if (target == current) return;
  // The velocities must be saved before the constraints change, while the body still moves.
  if (target == FreezeAll && current == _defaultConstraints) {
    _restoreVelocity = rb->Velocity();
    _restoreAngularVelocity = rb->AngularVelocity();
  }
  rb->SetConstraints(target);
  if (current == FreezeAll) {
    rb->SetVelocity(_restoreVelocity);
    rb->SetAngularVelocity(_restoreAngularVelocity);
  }
}

}  // namespace Kesto::Brackle
