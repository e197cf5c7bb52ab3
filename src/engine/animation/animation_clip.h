#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/asset.h"

namespace Engine {

/// Written [time, value] or [time, value, ease]. The ease is that of the way to this key.
struct Keyframe {
  float time = 0;
  Json value;
  Ease ease = Ease::Linear;
};

template <>
struct Codec<Keyframe> {
  static void Read(Keyframe& key, const JsonReader& json);
  static Json Write(const Keyframe& key);
};

/// Drives one described field of a component, or with the field "active" and no component, an object's active flag.
/// Numbers, vectors and colours are blended between keys; other values change at their key.
struct Track {
  /// From the player's object.
  std::string object;
  /// Without one, the transform.
  std::string component;
  std::string field;
  /// In order of time.
  std::vector<Keyframe> keys;

  static void Describe(TypeBuilder<Track>& type);
};

class AnimationClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  /// The time of its last key, unless the file gives a longer one.
  float Length() const { return _length; }
  bool IsLooping() const { return _isLooping; }
  const std::vector<Track>& Tracks() const { return _tracks; }

 private:
  void Complete();

  std::string _givenName;
  float _length = 0;
  bool _isLooping = false;
  std::vector<Track> _tracks;
};

}  // namespace Engine
