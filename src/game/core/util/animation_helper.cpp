/*
 * Starts a clip, then polls until it stops.
 */
#include "game/core/util/animation_helper.h"

#include "engine/tasks/waits.h"

namespace Kesto::Brackle::AnimationHelper {

Task<> PlayAsync(Handle<ClipPlayer> animation, std::string name, CancellationToken token) {
  animation->Play(name);
  // The references stay valid while waiting, since the parameters live in the coroutine's frame.
  co_await WaitWhile([&] { return animation && animation->IsPlaying(name); }, token);
}

}  // namespace Kesto::Brackle::AnimationHelper
