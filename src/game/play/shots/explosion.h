#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/play/behaviours/in_game_behaviour.h"
#include "game/play/shots/area_scan.h"

namespace Kesto::Brackle {

class Shot;

/// What a bomb leaves. For as long as its particles last it hits every target that comes into its circle, with the
/// bomb's strength, and sets off the bombs there.
class Explosion final : public InGameBehaviour,
                        public IStageBehaviour,
                        public IDamageSource,
                        public IAttachable<Handle<Shot>> {
 public:
  static void Describe(TypeBuilder<Explosion>& type) {
    type.Base<InGameBehaviour>().Implements<IStageBehaviour, IDamageSource>();
  }

  Store::ShotId ShotId() const { return _shotId; }

  Store::Damage Damage() const override { return _damage; }
  float ExplosionForce() const override { return _explosionForce; }
  float ExplosionRadius() const override { return _explosionRadius; }
  Vector2 Center() const override { return _center; }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return _burningEmitter; }
  void Hit(float) override {}

  Task<> OnAttach(GameContext& context, Handle<Shot> shot) override;
  void OnInput(GameContext& context) override;
  void OnUpdate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;

 private:
  std::vector<Handle<ParticleSystem>> _particleSystems;
  AreaScan _area;
  Store::ShotId _shotId;
  Store::Damage _damage;
  float _explosionForce = 0;
  float _explosionRadius = 0;
  Vector2 _center;
  std::optional<Store::BurningEmitter> _burningEmitter;
};

}  // namespace Kesto::Brackle
