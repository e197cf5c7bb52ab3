/*
 * Sets the object's local position from an eased run that starts over when it ends.
 */
#include "game/play/gimmicks/pusher.h"

#include "engine/core/clock.h"
#include "game/core/util/easing.h"

namespace Kesto::Brackle {

void Pusher::Describe(TypeBuilder<Pusher>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("from", &Pusher::from)
      .Field("to", &Pusher::to)
      .Field("duration", &Pusher::duration)
      .Field("phaseShift", &Pusher::phaseShift)
      .Field("easingType", &Pusher::easingType);
}

Task<> Pusher::OnAttach(GameContext& context) {
  // With a duration of 2 and a shift of 0.5, the first run begins a quarter of the way along.
  _now = phaseShift;
  return InGameBehaviour::OnAttach(context);
}

void Pusher::OnPhysicsStep(GameContext&) {
  if (duration <= 0) return;
  _now += Clock::PhysicsStep;
  // The remainder starts each run afresh: 5 seconds into runs of 2, progress is 0.5.
  const float progress = std::fmod(_now, duration) / duration;
  GetTransform().SetLocalPosition(Easing::Vector3(from->LocalPosition(), to->LocalPosition(), progress, easingType));
}

}  // namespace Kesto::Brackle
