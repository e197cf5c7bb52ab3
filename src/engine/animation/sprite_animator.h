#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Engine {

/// Flips the sprite of the renderer on its object through the frames of named states. Disabled, it holds its place.
class SpriteAnimator final : public Component, public SpriteFrames {
 public:
  struct State {
    std::vector<Handle<Sprite>> frames;
    float duration = 1;
    bool isLooping = true;
    /// The state to go on with when one that does not loop has ended. Without it the last frame stays.
    std::string next;

    static void Describe(TypeBuilder<State>& type);
  };

  static void Describe(TypeBuilder<SpriteAnimator>& type);
  /// For the runtime.
  static void AdvanceAll(float seconds);

  float speed = 1;

  bool HasState(std::string_view name) const { return _states.contains(name); }
  const std::string& CurrentState() const { return _current; }
  /// In durations of the current state, counting on past its end.
  float NormalizedTime() const { return _normalizedTime; }

  /// The state that is playing goes on, unless a time is given. An unknown name changes nothing.
  void Play(std::string_view name, std::optional<float> normalizedTime = std::nullopt);

  void ForEachFrame(const std::function<void(const Sprite&)>& visit) const override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void Advance(float seconds);

  std::map<std::string, State, std::less<>> _states;
  std::string _current;
  float _normalizedTime = 0;
  Handle<SpriteRenderer> _renderer;
};

}  // namespace Engine
