/*
 * Plays clips by name on a player, adding a clip that the player lacks just before it is played.
 * The play functions share one check and return false when it fails; the asynchronous ones wait
 * only if playing has begun. The time queries use a second check, which leaves the player
 * unchanged.
 */
#include "app/ui/ks_animation_util.h"

#include "engine/tasks/waits.h"

namespace Kesto::UI::KsAnimationUtil {

bool CheckAnimationPlayable(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  if (!animation || !clip || !animation->Owner().IsActiveInHierarchy()) return false;
  // The lookup goes by name, so if the player already has another clip of the same name, that one
  // stays and is the one played.
  if (!animation->FindClip(clip->Name())) animation->AddClip(clip);
  return true;
}

bool CheckAnimationClipValid(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  return animation && clip && animation->FindClip(clip->Name());
}

bool Play(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  return CheckAnimationPlayable(animation, clip) && animation->Play(clip->Name());
}

bool Play(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip, float startTime) {
  if (!CheckAnimationPlayable(animation, clip)) return false;
  // The check has to come first, as it may be what makes this name known to the player.
  animation->SetTime(clip->Name(), startTime);
  return animation->Play(clip->Name());
}

Task<> PlayAsync(Handle<ClipPlayer> animation, Handle<AnimationClip> clip, CancellationToken token) {
  if (Play(animation, clip)) co_await WaitAnimationComplete(animation, token);
}

Task<> PlayAsync(Handle<ClipPlayer> animation, Handle<AnimationClip> clip, float startTime, CancellationToken token) {
  if (Play(animation, clip, startTime)) co_await WaitAnimationComplete(animation, token);
}

Task<> WaitAnimationComplete(Handle<ClipPlayer> animation, CancellationToken token) {
  const auto isPlaying = [animation] {
    // Tested at every poll, since the player can be destroyed between two of them.
    if (!animation) throw OperationCancelledError();
    return animation->IsPlaying();
  };
  // A token that is already cancelled throws even if nothing is playing.
  token.ThrowIfCancellationRequested();
  // Another clip started on the same player meanwhile prolongs the wait.
  if (isPlaying()) co_await WaitWhile(isPlaying, token);
}

void Skip(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  animation->SetTime(clip->Name(), clip->Length());
}

void Stop(const Handle<ClipPlayer>& animation) {
  if (animation) animation->Stop();
}

void Stop(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  if (animation && clip) animation->Stop(clip->Name());
}

float GetCurrentTime(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  return CheckAnimationClipValid(animation, clip) ? animation->Time(clip->Name()) : 0;
}

float GetTotalPlayTime(const Handle<ClipPlayer>& animation, const Handle<AnimationClip>& clip) {
  // The length is that of the player's own clip of this name, which need not be the clip passed
  // in.
  return CheckAnimationClipValid(animation, clip) ? animation->FindClip(clip->Name())->Length() : 0;
}

}  // namespace Kesto::UI::KsAnimationUtil
