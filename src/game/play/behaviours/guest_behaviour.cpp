/*
 * Times a guest's stay by the shared game clock, and at its end destroys the behaviour alone.
 */
#include "game/play/behaviours/guest_behaviour.h"

#include "game/core/context/game_context.h"
#include "game/core/store/stage/time_state.h"

namespace Kesto::Brackle {

Task<> GuestBehaviour::OnActivate(GameContext& context) {
  // The start is set before the base activates, so `Elapsed` already counts from now there.
  Restart(context);
  return InGameBehaviour::OnActivate(context);
}

void GuestBehaviour::OnDidDeactivate(GameContext&) {
  SetPhase(GameBehaviourLifecyclePhase::Deactivated);
  // Given the behaviour, not its owner, so the object stays.
  Destroy(*this);
  ForgetContext();
}

Task<> GuestBehaviour::DetachAsync() { return HasContext() ? Context().DetachAsync(this) : Task<>(); }

float GuestBehaviour::Elapsed(const GameContext& context) const {
  return context.GetState<TimeState>()->Now() - _startedAt;
}

// Only the start moves; the clock is shared with other states and behaviours.
void GuestBehaviour::Restart(const GameContext& context) { _startedAt = context.GetState<TimeState>()->Now(); }

}  // namespace Kesto::Brackle
