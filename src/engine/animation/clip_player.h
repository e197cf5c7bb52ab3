#pragma once

#include <list>
#include <vector>

#include "engine/animation/bound_track.h"

namespace Engine {

/// Plays named clips, one at a time, on its object and those below it. A clip that ends or is stopped leaves its last
/// values. Deactivating the player stops it.
class ClipPlayer final : public Component {
 public:
  static void Describe(TypeBuilder<ClipPlayer>& type);
  /// For the runtime.
  static void AdvanceAll(float seconds);

  /// Whether the first clip starts whenever the player is activated.
  bool playsAutomatically = false;

  void AddClip(const Handle<AnimationClip>& clip) { _clips.push_back(clip); }
  Handle<AnimationClip> FindClip(std::string_view name) const;

  /// Stops any other clip and applies this one's first values; the clip that is playing goes on. False without such a
  /// clip, and an `AssetError` if the clip does not fit the objects.
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  /// Has the pictures of the objects that the clip shows made ahead, as `Graphics::Prepare` does. False without such a
  /// clip, and an `AssetError` as for `Play`.
  bool Prepare(std::string_view name);

  bool IsPlaying() const { return _playing != nullptr; }
  bool IsPlaying(std::string_view name) const { return _playing && _playing->clip->Name() == name; }

  /// In seconds, counting on through loops. A clip that stops goes back to 0; one that is set starts from there.
  float Time(std::string_view name) const;
  void SetTime(std::string_view name, float seconds);
  /// In lengths of the clip.
  float NormalizedTime(std::string_view name) const;

 private:
  struct State {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<BoundTrack> tracks;
    float time = 0;
  };

  void OnActivated() override;
  void OnDeactivated() override;

  State* StateOf(std::string_view name);
  void Advance(float seconds);
  static void Sample(const State& state);

  std::vector<Handle<AnimationClip>> _clips;
  std::list<State> _states;
  State* _playing = nullptr;
};

}  // namespace Engine
