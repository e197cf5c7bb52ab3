#pragma once

#include "app/kesto.h"
#include "engine/animation/clip_player.h"
#include "engine/tasks/task.h"

/// Plays clips that a player need not know yet. A missing player or clip, or an inactive object, is no error: nothing
/// plays.
namespace Kesto::UI::KsAnimationUtil {

/// Whether the clip can be played now. If so, the player knows it from here on.
bool CheckAnimationPlayable(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);
/// Whether the player knows a clip of that name.
bool CheckAnimationClipValid(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);

/// Tells whether it plays. Times are in seconds.
bool Play(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);
bool Play(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip, float startTime);

/// Plays and waits for the end; completes at once if nothing plays.
Task<> PlayAsync(Handle<ClipPlayer> animation, Handle<AnimationClip> clip, CancellationToken token = {});
Task<> PlayAsync(Handle<ClipPlayer> animation, Handle<AnimationClip> clip, float startTime,
                 CancellationToken token = {});

/// Ends when the player plays nothing, which may be at once; as cancelled if it is destroyed first.
Task<> WaitAnimationComplete(Handle<ClipPlayer> animation, CancellationToken token = {});

/// Moves the clip to its end. Throws unless the player knows it.
void Skip(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);

void Stop(const Handle<ClipPlayer>& animation);
void Stop(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);

/// 0 for a clip that the player does not know.
float GetCurrentTime(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);
float GetTotalPlayTime(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip);

}  // namespace Kesto::UI::KsAnimationUtil
