/*
 * Keeps a playback state, made on first need, for each clip asked for by name, and writes the
 * playing one's values to the scene objects whenever `AdvanceAll` runs. Activation puts a player
 * on the `ActiveList` and deactivation takes it off. `_playing` points into `_states`, a list that
 * only grows, so the pointer stays valid as states are added. `Play` and `Advance` write values
 * through `Sample`, while stopping only resets the time.
 */
#include "engine/animation/clip_player.h"

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/scene/active_list.h"

namespace Engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
  type.Base<Component>()
      .Field("clips", &ClipPlayer::_clips)
      .Field("playsAutomatically", &ClipPlayer::playsAutomatically);
}

void ClipPlayer::AdvanceAll(float seconds) {
  ActiveList<ClipPlayer>::ForEach([seconds](ClipPlayer& player) {
    if (player._playing) player.Deliver("a clip", [&] { player.Advance(seconds); });
  });
}

Handle<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
  const auto found = std::ranges::find_if(_clips, [name](const auto& clip) { return clip && clip->Name() == name; });
  return found == _clips.end() ? nullptr : *found;
}

bool ClipPlayer::Play(std::string_view name) {
  State* state = StateOf(name);
  // The clip that is already playing is not restarted, yet the result is still true. `Stop` puts
  // the old clip back to 0, but the new one keeps its own time, so a `SetTime` before `Play`
  // decides where it starts.
  if (state && state != _playing) {
    Stop();
    _playing = state;
    Sample(*state);
  }
  return state != nullptr;
}

bool ClipPlayer::Prepare(std::string_view name) {
  const State* state = StateOf(name);
  if (!state) return false;
  for (const BoundTrack& track : state->tracks) {
    if (const Handle<SceneObject> shown = track.ShownObject()) Graphics::Prepare(*shown);
  }
  return true;
}

void ClipPlayer::Stop() {
  if (_playing) std::exchange(_playing, nullptr)->time = 0;
}

void ClipPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

float ClipPlayer::Time(std::string_view name) const {
  const auto found = std::ranges::find_if(_states, [name](const State& state) { return state.clip->Name() == name; });
  return found == _states.end() ? 0 : found->time;
}

void ClipPlayer::SetTime(std::string_view name, float seconds) {
  State* state = StateOf(name);
  if (!state) throw KeyNotFoundError(fmt::format("{} has no clip \"{}\".", Owner().Path(), name));
  state->time = seconds;
}

float ClipPlayer::NormalizedTime(std::string_view name) const {
  const auto clip = FindClip(name);
  return clip && clip->Length() > 0 ? Time(name) / clip->Length() : 0;
}

void ClipPlayer::OnActivated() {
  ActiveList<ClipPlayer>::Add(*this);
  if (playsAutomatically && !_playing && !_clips.empty()) Play(_clips.front()->Name());
}

void ClipPlayer::OnDeactivated() {
  ActiveList<ClipPlayer>::Remove(*this);
  Stop();
}

ClipPlayer::State* ClipPlayer::StateOf(std::string_view name) {
  for (State& state : _states) {
    if (state.clip->Name() == name) return &state;
  }
  const auto clip = FindClip(name);
  if (!clip) return nullptr;
  // Sharing the clip keeps alive the tracks that the bound ones point to. The state joins
  // `_states` only once all of them are bound, so after an error a later call binds afresh.
  State state{clip.Share()};
  try {
    for (const Track& track : clip->Tracks()) {
      state.tracks.emplace_back(track, Owner(), fmt::format("/tracks/{}", state.tracks.size()));
    }
  } catch (const JsonError& error) {
    throw AssetError(fmt::format("The clip {} on {}: {}", name, Owner().Path(), error.what()));
  }
  return &_states.emplace_back(std::move(state));
}

void ClipPlayer::Advance(float seconds) {
  State& state = *_playing;
  state.time += seconds;
  Sample(state);
  // Applying the values may itself stop or switch the clip, by deactivating this player for
  // example, so `_playing` is compared again first.
  if (_playing == &state && !state.clip->IsLooping() && state.time >= state.clip->Length()) Stop();
}

void ClipPlayer::Sample(const State& state) {
  const float length = state.clip->Length();
  // A looping clip of 2 seconds at time 5 is sampled at 1. A length of 0 would make the remainder
  // NaN.
  const float time = state.clip->IsLooping() && length > 0 ? std::fmod(state.time, length) : state.time;
  for (const BoundTrack& track : state.tracks) track.Apply(time);
}

}  // namespace Engine
