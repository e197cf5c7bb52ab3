/*
 * Runs each motion as a temporary tween on the owner: add it, attach it with its settings, wait
 * for its end, detach it.
 */
#include "game/play/behaviours/in_game_behaviour.h"

#include "engine/tasks/waits.h"
#include "game/core/context/game_context.h"
#include "game/play/behaviours/tweens.h"

namespace Kesto::Brackle {
namespace {

// The handle is tested at each poll, as the tween may be destroyed meanwhile; that doesn't count
// as finished.
Task<> DetachWhenFinished(Handle<Tween> tween, CancellationToken ownerDestroyed) {
  co_await WaitUntil([tween] { return tween && tween->IsFinished(); }, std::move(ownerDestroyed));
  tween->Detach();
}

}  // namespace

Task<> InGameBehaviour::MoveTo(Vector3 target, float duration, EasingType easingType) {
  // Qualified, because plain `MoveTo` names this method here.
  const Handle tween = Owner().AddComponent<Brackle::MoveTo>();
  co_await Context().AttachAsync(tween, target, duration, easingType);
  co_await DetachWhenFinished(tween, DestroyToken());
  // Removes any rest that the easing left; a cancelled wait doesn't get this far.
  GetTransform().SetPosition(target);
}

Task<> InGameBehaviour::Spawn(float duration, EasingType easingType) {
  const Handle tween = Owner().AddComponent<Brackle::Spawn>();
  co_await Context().AttachAsync(tween, duration, easingType);
  co_await DetachWhenFinished(tween, DestroyToken());
}

}  // namespace Kesto::Brackle
