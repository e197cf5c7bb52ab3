/*
 * Drives a shot's body from its state in the store, and reports back what the body does. OnAttach
 * looks the state up by the shot's id, so AddStateTo must have run before. From then on OnUpdate
 * reads the state in each frame to free the body, blink, and look for the end by age or by
 * standstill, and it asks for changes through events. Contacts go out through DispatchHit, and the
 * resulting event calls back into Hit() and Damage().
 */
#include "game/play/shots/shot.h"

#include "engine/tasks/waits.h"
#include "game/core/config/gyro_config.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/acceleration_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/behaviours/in_game_helper.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/shots/electrification.h"
#include "game/play/shots/explosion.h"
#include "game/play/shots/hit_events.h"
#include "game/play/shots/shot_events.h"
#include "game/play/shots/shot_trajectory_simulator.h"

namespace Kesto::Brackle {

void Shot::StopExpiration::Describe(TypeBuilder<StopExpiration>& type) {
  type.Field("MaxStopSpeed", &StopExpiration::MaxStopSpeed)
      .Field("ExpireDurationSeconds", &StopExpiration::ExpireDurationSeconds)
      .Field("ExpireExtensionSeconds", &StopExpiration::ExpireExtensionSeconds);
}

// The quoted names are independent of the members' names, as "LifetimeSeconds" is for
// _lifetimeSeconds, so renaming a member leaves them as they are. Members that are set at run
// time, such as the id and the state, are not listed.
void Shot::Describe(TypeBuilder<Shot>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour, IDamageSource, IShotTarget>()
      .Field("simulator", &Shot::simulator)
      .Field("LifetimeSeconds", &Shot::_lifetimeSeconds)
      .Field("BlinkDurationSeconds", &Shot::_blinkDurationSeconds)
      .Field("blinkTarget", &Shot::blinkTarget)
      .Field("blinkConfig", &Shot::blinkConfig)
      .Field("ShotType", &Shot::_shotType)
      .Field("damage", &Shot::damage)
      .Field("ExplosionForce", &Shot::_explosionForce)
      .Field("ExplosionRadius", &Shot::_explosionRadius)
      .Field("StandbyType", &Shot::_standbyType)
      .Field("IsEnableInduce", &Shot::_isEnableInduce)
      .Field("InducedExplosionDelay", &Shot::_inducedExplosionDelay)
      .Field("BlockInduceDuration", &Shot::_blockInduceDuration)
      .Field("MaxHitCount", &Shot::_maxHitCount)
      .Field("StopExpirationSetting", &Shot::_stopExpirationSetting)
      .Field("maxVelocity", &Shot::maxVelocity)
      .Field("minShakeMagnitude", &Shot::minShakeMagnitude)
      .Field("shakeCoefficient", &Shot::shakeCoefficient);
}

// The id exists from construction on, which is why the state can be made before the attach that
// looks it up.
StateRef<ShotState> Shot::AddStateTo(GameContext& context) const {
  return context.EmplaceState<ShotState>(context.GetState<TimeState>(), context.GetState<SlingStickState>(),
                                         context.GetState<FieldState>(), _shotId, _shotType, _blockInduceDuration,
                                         _isEnableInduce);
}

void Shot::Simulate(const SlingLevel& level) { simulator->Simulate(level); }

void Shot::Fire(const SlingLevel& level) {
  // Physics steps may come before the next update, and without gravity in them the shot would leave its preview's path.
  _rigidBody->SetKinematic(false);
  // OnUpdate sets the kinematic flag again from the state, so the state must count as fired by
  // then, or the body is held once more.
  _rigidBody->SetVelocity(level.Velocity());
}

void Shot::BreakOut(float force, Vector2 center, float radius) {
  // A force of zero passes, and still frees the body.
  if (force < 0) return;
  _rigidBody->SetKinematic(false);
  InGameHelper::AddExplosionForce(*_rigidBody, force, center, radius, 0, ForceMode::Impulse);
}

Task<> Shot::HitStop(float seconds) {
  if (seconds <= 0) co_return;
  // Both are read before the body is stopped. If another stop is running already, Velocity()
  // returns the value saved by that one, so the speed from before the first stop is kept.
  _velocityWithoutHitStop = Velocity();
  _angularVelocityWithoutHitStop = AngularVelocity();
  InGameHelper::StopPhysics(*_rigidBody);
  _isHitStop = true;
  // The token is cancelled when the object is destroyed, so that the wait does not go on to touch
  // a body that is gone.
  co_await Delay(WholeMilliseconds(seconds), _cancel.Token());
  _rigidBody->SetVelocity(_velocityWithoutHitStop);
  _rigidBody->SetAngularVelocity(_angularVelocityWithoutHitStop);
  _rigidBody->SetKinematic(false);
  _isHitStop = false;
}

void Shot::PauseBlink() {
  if (const auto blink = blinkTarget->GetComponent<Blink>()) blink->Pause();
}

void Shot::Expire() {
  if (!IsLive()) return;
  // The explosion comes before the detach because it takes its position from this shot.
  if (IsExplosive(_shotType)) Explode(Context().GetConfig<InGameResourceConfig>()->explode);
  Detach();
}

Store::Damage Shot::Damage() const {
  const Store::Damage base{damage};
  // Velocity() gives the speed from before a hit stop, so a ball that Hit() has just halted still
  // deals damage by its speed at the impact.
  return base + _state->GetAdditionalDamage(base, Velocity());
}

// Only a direct hit gives an enhanced bomb its enhanced explosion. A ball's hit stop is started
// without being waited for, so that the caller can go on to deal the damage.
void Shot::Hit(float hitStopSeconds) {
  if (!IsLive()) return;
  const auto resources = Context().GetConfig<InGameResourceConfig>();
  switch (_shotType) {
    case Store::ShotType::Bomb:
      return Explode(resources->explode);
    case Store::ShotType::EnhancedBomb:
      return Explode(resources->EnhancedExplosion());
    case Store::ShotType::Ball:
      Forget(Context().AttachAsync(Vfx::Place(Context(), resources->hitBallEffect, GetTransform().Position())));
      return Forget(HitStop(hitStopSeconds));
  }
}

Task<> Shot::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  _state = context.GetState<ShotState>(_shotId);
  _rigidBody = Owner().GetComponent<Engine::RigidBody>();
  InGameHelper::StopPhysics(*_rigidBody);
  simulator->SetActive(true);
  // The simulator gets the shot's id, so that both work from the same state.
  co_await context.AttachAsync(simulator, _shotId);
}

void Shot::OnUpdate(GameContext& context) {
  if (!IsLive()) return;
  _rigidBody->SetKinematic(!_state->IsFired());
  // This stands before the fired check, so a shot that still waits can get its aura too.
  if (!_electrification && _state->HasEffect(ItemType::Electrify)) Electrify(context);
  if (!_state->IsFired()) return;

  if (const auto gyro = context.GetConfig<GyroConfig>(); gyro && gyro->Enable()) PushByShake(context);
  // With the default 5 seconds of life and 2 of blinking, the value passed is 3.
  if (_state->IsBlink(BlinkStartDuration())) ShowBlink(context);
  // Returning here keeps DetectStop from dispatching a second end in the same update.
  if (_state->IsExpired(_lifetimeSeconds)) return DispatchEvent(EndShotLifetimeEvent::Create(this));
  DetectStop();
}

void Shot::OnPhysicsStep(GameContext&) {
  // Cuts the speed and keeps the direction: with a limit of 16, a velocity of (12, 16) has length
  // 20 and becomes (9.6, 12.8).
  if (const Vector2 velocity = _rigidBody->Velocity(); glm::length(velocity) > maxVelocity) {
    _rigidBody->SetVelocity(Normalized(velocity) * maxVelocity);
  }
  // The aura is a child, so it goes where the body is shown. The body's own position is up to a step ahead of that.
  if (_electrification) _electrification->GetTransform().SetLocalPosition(Vector3(0));
}

void Shot::OnContactBegin(const Contact& contact) {
  // A shot that counts as stopped hits nothing, even when something else runs into it.
  if (!InFrameCycle() || !IsLive() || _state->IsStopped()) return;
  const auto target = contact.other.Owner().GetComponentInParent<IShotTarget>();
  if (target && target->CanHit(_shotId)) DispatchHit(Context(), *this, *target);
}

Task<> Shot::DetachAsync() {
  // Each wait takes frames, in which the stage may go.
  if (simulator) co_await simulator->DetachAsync();
  if (_electrification) co_await _electrification->DetachAsync();
  co_await InGameBehaviour::DetachAsync();
}

void Shot::Electrify(GameContext& context) {
  // The handle is set before the attach is done, so the next update finds it and makes no second
  // aura.
  _electrification = ResourceHelper::Instantiate(context.GetConfig<InGameResourceConfig>()->Electrification(), *this);
  Forget(context.AttachAsync(_electrification, Handle(this)));
}

void Shot::PushByShake(const GameContext& context) {
  const Vector3 change = context.GetState<AccelerationState>()->Diff();
  // The threshold looks at all three axes, but only x and y push. With the defaults, a change of
  // (1, 0, 2) has length 2.24, which passes 1.5, and gives an impulse of (0.5, 0).
  if (glm::length(change) >= minShakeMagnitude)
    _rigidBody->AddForce(Vector2(change) * shakeCoefficient, ForceMode::Impulse);
}

void Shot::ShowBlink(GameContext& context) {
  // This runs in every update of the blinking phase, so the component is added once and resumed
  // after that.
  if (const auto blink = blinkTarget->GetComponent<Blink>()) return blink->Resume();
  blinkConfig.duration = Never;
  Forget(context.AttachAsync(blinkTarget->AddComponent<Blink>(), blinkConfig));
}

void Shot::DetectStop() {
  // The names bind by position, so they must follow the order of the fields in StopExpiration. All
  // three are floats, and a swap would still compile.
  const auto& [maxStopSpeed, expireDuration, extension] = _stopExpirationSetting;
  // No length is at or below the default of -1, so such a shot is never slow and does not end by
  // lying still.
  const bool isSlow = glm::length(_rigidBody->Velocity()) <= maxStopSpeed;
  if (!_state->WillStop() && !_state->IsStopped()) {
    if (isSlow) DispatchEvent(ShotWillStopEvent::Create(this, extension));
  } else if (!isSlow) {
    DispatchEvent(ShotMoveAgainEvent::Create(this));
  } else if (_state->StoppingDuration() >= expireDuration) {
    DispatchEvent(EndShotLifetimeEvent::Create(this));
  }
}

void Shot::Explode(const TemplateRef<Explosion>& source) {
  // Placed in the world and not under the shot, so that it stays when the shot is detached.
  const Handle<Explosion> explosion = ResourceHelper::Instantiate(source, Context().World());
  explosion->GetTransform().SetPosition(GetTransform().Position());
  Forget(Context().AttachAsync(explosion, Handle(this)));
}

}  // namespace Kesto::Brackle
