#pragma once

#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/store/shots/shot_state.h"
#include "game/play/behaviours/blink.h"
#include "game/play/shots/shot_target.h"

namespace Kesto::Brackle {

class Electrification;
class Explosion;
class ShotTrajectorySimulator;

enum class ShotStandbyType { Magazine, Gimmick };

inline void Describe(TypeBuilder<ShotStandbyType>& type) {
  type.Values({{"Magazine", ShotStandbyType::Magazine}, {"Gimmick", ShotStandbyType::Gimmick}});
}

/// A ball or a bomb. It waits, hidden after its attach until the cannon or a cage shows it; flies once its state is
/// fired; and ends by age, by its hits, by being set off or by lying still.
class Shot final : public InGameBehaviour,
                   public IStageBehaviour,
                   public IDamageSource,
                   public IShotTarget,
                   public IContactListener {
 public:
  struct StopExpiration {
    /// At or below this speed it is stopping, which by default it never is.
    float MaxStopSpeed = -1;
    /// From counting as stopped to its end.
    float ExpireDurationSeconds = 5;
    /// From slowing down to counting as stopped.
    float ExpireExtensionSeconds = 1;

    static void Describe(TypeBuilder<StopExpiration>& type);
  };

  static void Describe(TypeBuilder<Shot>& type);

  Store::ShotId ShotId() const { return _shotId; }
  Store::ShotType ShotType() const { return _shotType; }
  ShotStandbyType StandbyType() const { return _standbyType; }
  int MaxHitCount() const { return _maxHitCount; }
  float LifetimeSeconds() const { return _lifetimeSeconds; }
  float BlinkStartDuration() const { return _lifetimeSeconds - _blinkDurationSeconds; }
  bool IsEnableInduce() const { return _isEnableInduce; }
  float InducedExplosionDelay() const { return _inducedExplosionDelay; }
  float BlockInduceDuration() const { return _blockInduceDuration; }

  /// These two are empty until it is attached.
  const StateRef<ShotState>& State() const { return _state; }
  const Handle<Engine::RigidBody>& RigidBody() const { return _rigidBody; }

  /// During a hit stop, the one that it will go on with.
  Vector2 Velocity() const { return _isHitStop ? _velocityWithoutHitStop : _rigidBody->Velocity(); }
  float AngularVelocity() const { return _isHitStop ? _angularVelocityWithoutHitStop : _rigidBody->AngularVelocity(); }

  /// Makes the shot's state, which must be there before it is attached.
  StateRef<ShotState> AddStateTo(GameContext& context) const;

  void Simulate(const SlingLevel& level);
  void Fire(const SlingLevel& level);
  /// Throws it out of its cage. A negative force does nothing.
  void BreakOut(float force, Vector2 center, float radius);
  /// Holds it still for a moment.
  Task<> HitStop(float seconds);
  void PauseBlink();
  /// Detaches it. A bomb of either kind leaves a plain explosion.
  void Expire();

  Store::Damage Damage() const override;
  float ExplosionForce() const override { return _explosionForce; }
  float ExplosionRadius() const override { return _explosionRadius; }
  Vector2 Center() const override { return GetTransform().Position(); }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return _state->BurningEmitter(); }
  /// A bomb explodes; a ball sparks and stops for a moment.
  void Hit(float hitStopSeconds) override;

  Guid TargetId() const override { return _shotId.Id; }
  /// Whether an explosion would set it off.
  bool CanHit(Store::ShotId) const override { return _state && _state->CanInduce(); }
  float HitStopSeconds() const override { return 0; }

  Task<> OnAttach(GameContext& context) override;
  bool IsShownOnAttach() const override { return false; }
  void OnUpdate(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;
  void OnContactBegin(const Contact& contact) override;
  Task<> DetachAsync() override;

 private:
  void OnDestroyed() override { OnObjectDestroyed(); }
  void OnObjectDestroyed() { _cancel.Cancel(); }

  bool IsLive() const { return _state && _state->IsActive(); }
  void Electrify(GameContext& context);
  void PushByShake(const GameContext& context);
  void ShowBlink(GameContext& context);
  void DetectStop();
  void Explode(const TemplateRef<Explosion>& source);

  Handle<ShotTrajectorySimulator> simulator;
  float _lifetimeSeconds = 5;
  float _blinkDurationSeconds = 2;
  Handle<SceneObject> blinkTarget;
  BlinkConfig blinkConfig;
  Store::ShotType _shotType = Store::ShotType::Ball;
  float damage = 0;
  float _explosionForce = 5;
  float _explosionRadius = 5;
  ShotStandbyType _standbyType = ShotStandbyType::Magazine;
  bool _isEnableInduce = true;
  float _inducedExplosionDelay = 0.5f;
  float _blockInduceDuration = 0.5f;
  int _maxHitCount = 1;
  StopExpiration _stopExpirationSetting;
  float maxVelocity = 16;
  float minShakeMagnitude = 1.5f;
  float shakeCoefficient = 0.5f;

  Handle<Engine::RigidBody> _rigidBody;
  Store::ShotId _shotId = Store::ShotId::Create();
  StateRef<ShotState> _state;
  CancellationSource _cancel;
  Handle<Electrification> _electrification;
  Vector2 _velocityWithoutHitStop;
  float _angularVelocityWithoutHitStop = 0;
  bool _isHitStop = false;
};

}  // namespace Kesto::Brackle
