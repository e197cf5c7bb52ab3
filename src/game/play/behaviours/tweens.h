#pragma once

#include "game/play/behaviours/guest_behaviour.h"

namespace Kesto::Brackle {

/// Carries out a motion of `InGameBehaviour`. It runs on past its end until its owner detaches it.
class Tween : public GuestBehaviour {
 public:
  static void Describe(TypeBuilder<Tween>& type) { type.Base<GuestBehaviour>(); }

  /// False without a context or a game clock.
  bool IsFinished() const;

 protected:
  Task<> AttachWith(GameContext& context, float duration, EasingType easingType);
  Vector3 Ease(const GameContext& context, Vector3 from, Vector3 to) const;

 private:
  float _duration = 0;
  EasingType _easingType{};
};

class MoveTo final : public Tween, public IAttachable<Vector3, float, EasingType> {
 public:
  Task<> OnAttach(GameContext& context, Vector3 target, float duration, EasingType easingType) override;
  void OnUpdate(GameContext& context) override;

 private:
  Vector3 _moveTo;
  Vector3 _moveFrom;
};

class Spawn final : public Tween, public IAttachable<float, EasingType> {
 public:
  Task<> OnAttach(GameContext& context, float duration, EasingType easingType) override;
  void OnUpdate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;

 private:
  Vector3 _toScale;
  Vector3 _fromScale{0};
};

}  // namespace Kesto::Brackle
