#pragma once

#include "game/core/store/shots/shot_state.h"
#include "game/play/behaviours/in_game_behaviour.h"
#include "game/play/shots/area_scan.h"

namespace Kesto::Brackle {

class Shot;

/// The aura of an electrified shot. It pulses, and once the shot is fired each pulse hits every target in its circle.
class Electrification final : public InGameBehaviour,
                              public IStageBehaviour,
                              public IDamageSource,
                              public IAttachable<Handle<Shot>> {
 public:
  static void Describe(TypeBuilder<Electrification>& type);

  Store::ShotId ShotId() const { return _shotId; }

  Store::Damage Damage() const override { return {damage}; }
  float ExplosionForce() const override { return 0; }
  float ExplosionRadius() const override { return 0; }
  Vector2 Center() const override { return GetTransform().Position(); }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return std::nullopt; }
  void Hit(float) override {}

  Task<> OnAttach(GameContext& context, Handle<Shot> shot) override;
  Task<> OnActivate(GameContext& context) override;
  void OnInput(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;

 private:
  float hertz = 1;
  float damage = 20;
  /// On the physics clock.
  float _startedAt = 0;
  StateRef<ShotState> _shotState;
  AreaScan _area;
  Store::ShotId _shotId;
};

}  // namespace Kesto::Brackle
