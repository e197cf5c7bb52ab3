/*
 * Advances a normalized time through the current state and shows the frame that belongs to it.
 * Only activated animators are on the `ActiveList` and so get advanced. The time counts on without
 * a renderer too, so states still follow one another.
 */
#include "engine/animation/sprite_animator.h"

#include "engine/scene/active_list.h"

namespace Engine {

void SpriteAnimator::State::Describe(TypeBuilder<State>& type) {
  type.Field("frames", &State::frames)
      .Field("duration", &State::duration)
      .Field("loop", &State::isLooping)
      .Field("next", &State::next);
}

void SpriteAnimator::Describe(TypeBuilder<SpriteAnimator>& type) {
  type.Base<Component>()
      .Field("states", &SpriteAnimator::_states)
      .Field("state", &SpriteAnimator::_current)
      .Field("speed", &SpriteAnimator::speed);
}

void SpriteAnimator::AdvanceAll(float seconds) {
  ActiveList<SpriteAnimator>::ForEach([seconds](SpriteAnimator& animator) { animator.Advance(seconds); });
}

void SpriteAnimator::Play(std::string_view name, std::optional<float> normalizedTime) {
  if (!HasState(name) || (name == _current && !normalizedTime)) return;
  _current = name;
  _normalizedTime = normalizedTime.value_or(0);
}

void SpriteAnimator::ForEachFrame(const std::function<void(const Sprite&)>& visit) const {
  for (const auto& [name, state] : _states) {
    for (const Handle<Sprite>& frame : state.frames) {
      if (frame) visit(*frame);
    }
  }
}

void SpriteAnimator::OnActivated() {
  _renderer = Owner().GetComponent<SpriteRenderer>();
  ActiveList<SpriteAnimator>::Add(*this);
}

void SpriteAnimator::OnDeactivated() { ActiveList<SpriteAnimator>::Remove(*this); }

void SpriteAnimator::Advance(float seconds) {
  const auto found = _states.find(_current);
  if (found == _states.end()) return;
  const State& state = found->second;
  // Time is counted in durations: 0.1 seconds at speed 2 in a state of 0.5 seconds add 0.4. The
  // lower bound keeps a duration of 0 from dividing by zero.
  _normalizedTime += seconds * speed / std::max(state.duration, 1e-3f);
  if (_renderer && !state.frames.empty()) {
    const float phase = state.isLooping ? glm::fract(_normalizedTime) : _normalizedTime;
    const int count = static_cast<int>(state.frames.size());
    // With 4 frames, a phase of 0.6 gives 2.4 and so frame 2. A state that does not loop reaches 4
    // at its end, which the clamp turns into frame 3.
    _renderer->SetSprite(state.frames[std::clamp(SaturatingCast(phase * static_cast<float>(count)), 0, count - 1)]);
  }
  // `Play` ignores an unknown name, which leaves the last frame standing. A known one starts at 0,
  // and its first frame shows at the next advance.
  if (!state.isLooping && _normalizedTime >= 1) Play(state.next);
}

}  // namespace Engine
