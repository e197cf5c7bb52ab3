#pragma once

#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// A part of the cannon that runs from one point to another, again and again, even while time is frozen. The points
/// are its siblings.
class Pusher final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<Pusher>& type);

  Task<> OnAttach(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;

 private:
  Handle<Transform> from;
  Handle<Transform> to;
  /// Of one run, in seconds. Without one it stays where it is.
  float duration = 0;
  float phaseShift = 0;
  EasingType easingType{};
  float _now = 0;
};

}  // namespace Kesto::Brackle
