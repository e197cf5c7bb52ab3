#pragma once

#include <string>

#include "app/kesto.h"
#include "engine/animation/clip_player.h"
#include "engine/tasks/task.h"

namespace Kesto::Brackle::AnimationHelper {

/// Plays the clip, and ends at the first poll at which it is not playing or the player is destroyed.
Task<> PlayAsync(Handle<ClipPlayer> animation, std::string name, CancellationToken token = {});

}  // namespace Kesto::Brackle::AnimationHelper
