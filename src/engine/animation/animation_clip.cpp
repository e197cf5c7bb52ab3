/*
 * Converts clips and their keys from and to JSON, and checks a clip once its fields are loaded.
 * Playback relies on that check: every track of a loaded clip has at least one key, and its times
 * never decrease.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include <fmt/core.h>

namespace Engine {

void Codec<Keyframe>::Read(Keyframe& key, const JsonReader& json) {
  const auto elements = json.Elements();
  if (elements.size() != 2 && elements.size() != 3) json.Fail("expected [time, value] or [time, value, ease]");
  // Assigning the whole key also resets the ease to linear, which is what a key of two elements
  // keeps.
  key = {elements[0].Float(), elements[1].Value()};
  if (elements.size() == 3) Codec<Ease>::Read(key.ease, elements[2]);
}

Json Codec<Keyframe>::Write(const Keyframe& key) {
  return Json::Array{key.time, key.value, Codec<Ease>::Write(key.ease)};
}

void Track::Describe(TypeBuilder<Track>& type) {
  type.Field("object", &Track::object)
      .Field("component", &Track::component)
      .Field("field", &Track::field)
      .Field("keys", &Track::keys);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Asset>()
      .Field("name", &AnimationClip::_givenName)
      .Field("length", &AnimationClip::_length)
      .Field("loop", &AnimationClip::_isLooping)
      .Field("tracks", &AnimationClip::_tracks)
      .AfterLoad(&AnimationClip::Complete);
}

void AnimationClip::Complete() {
  if (!_givenName.empty()) SetName(_givenName);
  for (size_t index = 0; index < _tracks.size(); ++index) {
    const auto& keys = _tracks[index].keys;
    // Emptiness is tested first because `back` below needs a key. Equal times pass.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
      throw JsonError(fmt::format("/tracks/{}/keys: expected keys in order of time", index));
    }
    // A given length of 1 with a last key at 2.5 becomes 2.5; a given 4 stays 4.
    _length = std::max(_length, keys.back().time);
  }
}

}  // namespace Engine
