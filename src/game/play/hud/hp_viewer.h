#pragma once

#include "engine/ui/image.h"
#include "game/core/util/easing.h"
#include "game/play/behaviours/in_game_behaviour.h"
#include "game/play/hud/hp_viewable.h"

namespace Kesto::Brackle {

/// The gauge over a target, which shows for a while after each damage. Its bar eases to the hit points that are left.
class HpViewer final : public InGameBehaviour, public IStageBehaviour, public IAttachable<Handle<IHpViewable>> {
 public:
  static void Describe(TypeBuilder<HpViewer>& type);

  /// A new viewer behind everything else on the canvas, not yet attached.
  static Handle<HpViewer> Create(const GameContext& context, Vector3 worldPoint);

  StateRef<IDamageTargetState> State() const { return _viewable->DamageTargetState(); }
  void PlaceOver(const GameContext& context, Vector3 worldPoint);

  Task<> OnAttach(GameContext& context, Handle<IHpViewable> viewable) override;
  bool IsShownOnAttach() const override { return false; }
  void OnUpdate(GameContext& context) override;

 private:
  void OnCreated() override { SetActive(false); }

  Handle<Image> gaugeImage;
  float displayDuration = 2;
  float gaugeMoveDuration = 1;
  EasingType gaugeEasingType{};
  Vector2 _fullSize;
  Handle<IHpViewable> _viewable;
  DurationEasingFloat _easing;
};

}  // namespace Kesto::Brackle
