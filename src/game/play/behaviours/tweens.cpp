/*
 * Animates an object's position or scale over elapsed time. Attaching records the start and end
 * values together with the duration and easing, and each update then writes the eased value for
 * that moment. The shared base holds the timing, while each motion keeps its own end points.
 */
#include "game/play/behaviours/tweens.h"

#include "game/core/context/game_context.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/util/easing.h"

namespace Kesto::Brackle {

bool Tween::IsFinished() const {
  return HasContext() && Context().GetState<TimeState>() && _duration <= Elapsed(Context());
}

Task<> Tween::AttachWith(GameContext& context, float duration, EasingType easingType) {
  _duration = duration;
  _easingType = easingType;
  return OnAttach(context);
}

Vector3 Tween::Ease(const GameContext& context, Vector3 from, Vector3 to) const {
  // A duration of zero or less goes straight to the target, so nothing is divided by zero.
  return _duration > 0 ? Easing::Vector3(from, to, Elapsed(context) / _duration, _easingType) : to;
}

Task<> MoveTo::OnAttach(GameContext& context, Vector3 target, float duration, EasingType easingType) {
  _moveTo = target;
  _moveFrom = GetTransform().Position();
  return AttachWith(context, duration, easingType);
}

void MoveTo::OnUpdate(GameContext& context) { GetTransform().SetPosition(Ease(context, _moveFrom, _moveTo)); }

Task<> Spawn::OnAttach(GameContext& context, float duration, EasingType easingType) {
  // Read before the scale is overwritten below, since updates grow towards it and deactivation
  // restores it.
  _toScale = GetTransform().LocalScale();
  // The first update is some frames away, and the object must not show at full size until then.
  GetTransform().SetLocalScale(_fromScale);
  return AttachWith(context, duration, easingType);
}

void Spawn::OnUpdate(GameContext& context) { GetTransform().SetLocalScale(Ease(context, _fromScale, _toScale)); }

void Spawn::OnDidDeactivate(GameContext& context) {
  if (IsAlive()) GetTransform().SetLocalScale(_toScale);
  Tween::OnDidDeactivate(context);
}

}  // namespace Kesto::Brackle
