/*
 * Switches its own object on and off by the physics clock and hits targets while it is on.
 * OnPhysicsStep sets the pulse, timed from OnActivate. OnInput scans the circle only while the
 * shot is fired and the pulse is on.
 */
#include "game/play/shots/electrification.h"

#include "game/core/context/game_context.h"
#include "game/play/behaviours/in_game_helper.h"
#include "game/play/shots/hit_events.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {

void Electrification::Describe(TypeBuilder<Electrification>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour, IDamageSource>()
      .Field("hertz", &Electrification::hertz)
      .Field("damage", &Electrification::damage);
}

Task<> Electrification::OnAttach(GameContext& context, Handle<Shot> shot) {
  co_await InGameBehaviour::OnAttach(context);
  _shotId = shot->ShotId();
  _shotState = context.GetState<ShotState>(_shotId);
  _area.Watch(Owner().GetComponent<CircleCollider>());
}

Task<> Electrification::OnActivate(GameContext& context) {
  _startedAt = context.GetState<TimeState>()->FixedNow();
  return InGameBehaviour::OnActivate(context);
}

void Electrification::OnInput(GameContext& context) {
  if (!_shotState || !_shotState->IsActive() || !_shotState->IsFired()) return;
  // Forgetting the targets between pulses makes those that stay inside count as new, so a target
  // there for two pulses comes up twice.
  if (!Owner().IsActive()) return _area.Clear();
  for (const Handle<IShotTarget>& target : _area.Scan()) {
    // The scan has already noted the target, so one that cannot be hit now is not asked again
    // until it re-enters or the next pulse comes.
    if (target->CanHit(_shotId)) DispatchHit(context, *this, *target);
  }
}

void Electrification::OnPhysicsStep(GameContext& context) {
  SetActive(InGameHelper::IsPulseOn(hertz, context.GetState<TimeState>()->FixedNow() - _startedAt));
}

}  // namespace Kesto::Brackle
