#pragma once

#include <array>

#include "engine/animation/sprite_animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "foundation/core/string_id.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/targets/enemy_state.h"
#include "game/play/behaviours/blink.h"
#include "game/play/behaviours/patrol.h"
#include "game/play/hud/hp_viewable.h"
#include "game/play/shots/burning_effect.h"
#include "game/play/shots/shot_target.h"

namespace Kesto::Brackle {

class HpViewer;

/// What a stage is cleared of. It patrols, flinches when it is hit, and detaches itself after its defeat. Its hit
/// points are in the `EnemyState` under its id, which must be there before it is attached.
class Enemy final : public InGameBehaviour, public IStageBehaviour, public IShotTarget, public IHpViewable {
 public:
  static inline const Wexlor::StringId EnemyMotionIdle{"Idle"};
  static inline const Wexlor::StringId EnemyMotionDamaged{"Damaged"};
  static inline const Wexlor::StringId EnemyMotionDefeated{"Defeated"};
  static inline const Wexlor::StringId EnemyMotionWalkDown{"WalkDown"};
  static inline const Wexlor::StringId EnemyMotionWalkUp{"WalkUp"};
  static inline const Wexlor::StringId EnemyMotionWalkLeft{"WalkLeft"};
  static inline const Wexlor::StringId EnemyMotionWalkRight{"WalkRight"};
  /// The states that every enemy's animator must have.
  static inline const std::array RequiredMotionStates{EnemyMotionIdle,     EnemyMotionDamaged, EnemyMotionDefeated,
                                                      EnemyMotionWalkDown, EnemyMotionWalkUp,  EnemyMotionWalkLeft,
                                                      EnemyMotionWalkRight};

  static void Describe(TypeBuilder<Enemy>& type);

  /// On an exact diagonal, the vertical walk.
  static const Wexlor::StringId& GetMotionId(Vector2 heading);

  Store::EnemyId EnemyId() const { return _enemyId; }
  Store::EnemyType EnemyType() const { return _enemyType; }
  void SetEnemyType(Store::EnemyType type) { _enemyType = type; }
  float MaxHp() const { return _maxHp; }
  void SetMaxHp(float maxHp) { _maxHp = maxHp; }
  const StateRef<EnemyState>& State() const { return _state; }

  /// Before it is activated. An empty point leaves that end of the patrol where the template has it.
  void SetMove(const Handle<Transform>& from, const Handle<Transform>& to, float duration, float initialInterpolation,
               EasingType easingType);

  /// These two only show what a hit has done to the state.
  Task<> Damage();
  Task<> Defeat();

  Guid TargetId() const override { return _enemyId.Id; }
  bool CanHit(ShotId) const override { return !_isDefeated && _state && !_state->Hp().IsDefeated(); }
  float HitStopSeconds() const override { return _hitStopSeconds; }
  StateRef<IDamageTargetState> DamageTargetState() const override { return _state; }

  Task<> OnAttach(GameContext& context) override;
  Task<> OnActivate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;
  void OnUpdate(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;
  Task<> DetachAsync() override;

 private:
  void Burn(GameContext& context);
  void PlayAnimation(const Wexlor::StringId& motion);
  Task<> PlayAnimationAsync(Wexlor::StringId motion);
  Task<> HitStop(float seconds);

  float _maxHp = 100;
  Store::EnemyId _enemyId = Store::EnemyId::Create();
  Store::EnemyType _enemyType = Store::EnemyType::Green;
  Handle<SpriteRenderer> spriteRenderer;
  Handle<Sprite> hitStopSprite;
  Handle<Transform> hpUIPosition;
  Handle<Transform> moveFrom;
  Handle<Transform> moveTo;
  float moveDuration = 5;
  float moveInitialInterpolation = 0.5f;
  EasingType moveEasingType{};
  Brackle::BlinkConfig BlinkConfig;
  Handle<SceneObject> BlinkTarget;
  Handle<SpriteAnimator> animator;
  float _hitStopSeconds = 0;
  Handle<AudioClip> defeatSound;

  Handle<RigidBody> _rb;
  StateRef<EnemyState> _state;
  StateRef<FieldState> _fieldState;
  Handle<HpViewer> _hpViewer;
  Patrol _patrol;
  bool _isDamaging = false;
  bool _isInHitStop = false;
  bool _isDefeated = false;
  CancellationSource _cancel;
  BurningEffect _burningEffect;
};

}  // namespace Kesto::Brackle
