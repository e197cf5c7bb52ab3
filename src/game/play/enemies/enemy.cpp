/*
 * Runs an enemy from attachment to defeat. Attaching looks up its shared state and creates the hit
 * point viewer, and activation builds the patrol from the current points. After that, physics
 * steps move the body while frame updates choose the motion, place the viewer and pass on burning.
 * `Damage` and `Defeat` run alongside as coroutines and hold off the patrol and the walking motion
 * through shared flags. Deactivation cancels their animation and hit stop waits.
 */
#include "game/play/enemies/enemy.h"

#include "app/util/ks_sound_util.h"
#include "engine/physics/collider.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"
#include "game/play/hud/hp_viewer.h"
#include "game/play/shots/hit_events.h"

namespace Kesto::Brackle {

using Wexlor::StringId;

void Enemy::Describe(TypeBuilder<Enemy>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour, IShotTarget, IHpViewable>()
      .Field("MaxHp", &Enemy::_maxHp)
      .Field("EnemyType", &Enemy::_enemyType)
      .Field("spriteRenderer", &Enemy::spriteRenderer)
      .Field("hitStopSprite", &Enemy::hitStopSprite)
      .Field("hpUIPosition", &Enemy::hpUIPosition)
      .Field("moveFrom", &Enemy::moveFrom)
      .Field("moveTo", &Enemy::moveTo)
      .Field("moveDuration", &Enemy::moveDuration)
      .Field("moveInitialInterpolation", &Enemy::moveInitialInterpolation)
      .Field("moveEasingType", &Enemy::moveEasingType)
      .Field("BlinkConfig", &Enemy::BlinkConfig)
      .Field("BlinkTarget", &Enemy::BlinkTarget)
      .Field("animator", &Enemy::animator)
      .Field("HitStopSeconds", &Enemy::_hitStopSeconds)
      .Field("defeatSound", &Enemy::defeatSound);
}

const StringId& Enemy::GetMotionId(Vector2 heading) {
  if (heading == Vector2(0)) return EnemyMotionIdle;
  // With heading (0.8, -0.6) the horizontal part wins and gives the walk to the right; (0.6, -0.8)
  // gives the walk down.
  if (std::abs(heading.x) > std::abs(heading.y)) return heading.x < 0 ? EnemyMotionWalkLeft : EnemyMotionWalkRight;
  return heading.y < 0 ? EnemyMotionWalkDown : EnemyMotionWalkUp;
}

void Enemy::SetMove(const Handle<Transform>& from, const Handle<Transform>& to, float duration,
                    float initialInterpolation, EasingType easingType) {
  // Positions are copied into the enemy's own points, not the handles, so moving the arguments
  // later has no effect.
  if (from) moveFrom->SetPosition(from->Position());
  if (to) moveTo->SetPosition(to->Position());
  moveDuration = duration;
  moveInitialInterpolation = initialInterpolation;
  moveEasingType = easingType;
}

Task<> Enemy::Damage() {
  // In freeze time the flinch is skipped entirely, hit stop included.
  if (_fieldState->IsFreezeTime()) co_return;
  _isDamaging = true;
  co_await HitStop(_hitStopSeconds);
  // A flinch must not cut short a defeat that came meanwhile.
  if (!_isDefeated) co_await PlayAnimationAsync(EnemyMotionDamaged);
  _isDamaging = false;
}

Task<> Enemy::Defeat() {
  // Only the first call plays the sound. The flag is set before any wait, so the patrol, the
  // walking motion and further hits stop at once.
  if (!std::exchange(_isDefeated, true)) Core::KsSoundUtil::PlayOneShot(defeatSound);
  for (const auto& collider : _rb->Owner().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
  _rb->SetEnabled(false);
  co_await PlayAnimationAsync(EnemyMotionDefeated);
  co_await DetachAsync();
}

Task<> Enemy::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  _state = context.GetState<EnemyState>(_enemyId);
  _fieldState = context.GetState<FieldState>();
  _rb = Owner().GetComponentInChildren<RigidBody>(Search::IncludeInactive);
  _isDamaging = _isInHitStop = _isDefeated = false;
  _hpViewer = HpViewer::Create(context, hpUIPosition->Position());
  co_await context.AttachAsync(_hpViewer, Handle<IHpViewable>(this));
}

Task<> Enemy::OnActivate(GameContext& context) {
  co_await InGameBehaviour::OnActivate(context);
  _hpViewer->SetActive(false);
  _hpViewer->PlaceOver(context, hpUIPosition->Position());
  // With an interpolation of 0.5 and 5 seconds a leg, the first turn comes after 2.5 seconds of
  // steps.
  _patrol = {moveFrom->Position(), moveTo->Position(), moveInitialInterpolation, moveDuration, moveEasingType};
  _rb->SetPosition(moveFrom->Position());
  co_await NextFrame();
  PlayAnimation(GetMotionId(_patrol.Heading()));
}

void Enemy::OnDidDeactivate(GameContext& context) {
  _cancel.Cancel();
  InGameBehaviour::OnDidDeactivate(context);
}

void Enemy::OnUpdate(GameContext& context) {
  _hpViewer->PlaceOver(context, hpUIPosition->Position());
  // A defeated enemy stays at full speed even in freeze time, because `Defeat` waits for its
  // motion to play out before detaching.
  animator->speed = !_isDefeated && (_fieldState->IsFreezeTime() || _isInHitStop) ? 0 : 1;
  if (!_isDamaging && !_isDefeated) PlayAnimation(GetMotionId(_patrol.Heading()));
  Burn(context);
}

void Enemy::OnPhysicsStep(GameContext&) {
  // While damaged or frozen the patrol merely pauses, and later goes on from the same point of its
  // leg.
  if (_isDamaging || _isDefeated || _fieldState->IsFreezeTime()) return;
  _patrol.Step();
  _rb->SetPosition(_patrol.Position());
}

Task<> Enemy::DetachAsync() {
  const Task<> viewer = _hpViewer ? _hpViewer->DetachAsync() : Task<>();
  return WhenAll(viewer, InGameBehaviour::DetachAsync());
}

void Enemy::Burn(GameContext& context) {
  _burningEffect.Update(context, _state->IsBurning(), *_rb);
  if (const auto burn = _state->BurningState(); burn && burn->CanEmit())
    DispatchEvent(EnemyHitEvent::Create(burn.get(), this));
}

void Enemy::PlayAnimation(const StringId& motion) {
  if (IsAlive()) animator->Play(motion.Value());
}

// `motion` is taken by value because it is read again after the coroutine has been suspended, when
// a reference might no longer hold.
Task<> Enemy::PlayAnimationAsync(StringId motion) {
  PlayAnimation(motion);
  // Without this frame, an animator still reporting the previous state would end the wait below at
  // once.
  co_await NextFrame(_cancel.Token());
  // Also ends when another motion takes over, as when a defeat interrupts a flinch.
  co_await WaitWhile([&] { return animator->CurrentState() == motion.Value() && animator->NormalizedTime() < 1; },
                     _cancel.Token());
}

Task<> Enemy::HitStop(float seconds) {
  if (seconds <= 0) co_return;
  _isInHitStop = true;
  animator->SetEnabled(false);
  const Handle<Sprite> shown = spriteRenderer->GetSprite();
  spriteRenderer->SetSprite(hitStopSprite);
  co_await Delay(WholeMilliseconds(seconds), _cancel.Token());
  animator->SetEnabled(true);
  spriteRenderer->SetSprite(shown);
  _isInHitStop = false;
}

}  // namespace Kesto::Brackle
