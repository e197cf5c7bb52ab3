/*
 * Turns a touch between a damage source and a target into an event, and carries that event out.
 * DispatchHit picks the event by the target's type. The event's Execute goes through ResolveHit,
 * which handles the source and calls back to the event for the target's share. The amount of
 * damage is worked out only in that callback, from the source as it is then.
 */
#include "game/play/shots/hit_events.h"

#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/targets/gimmick_states.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/enemies/enemy.h"
#include "game/play/shots/electrification.h"
#include "game/play/shots/explosion.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {
namespace {

template <class... Kinds>
bool IsOneOf(const IDamageSource* source) {
  return (dynamic_cast<const Kinds*>(source) || ...);
}

// For a shot the order matters: the hit is counted, the shot reacts, the damage is dealt, and only
// then may the shot be removed, because the damage is worked out from it.
template <class DealDamage>
void ResolveHit(GameContext& context, IDamageSource* source, float hitStopSeconds, DealDamage dealDamage) {
  if (Shot* shot = dynamic_cast<Shot*>(source)) {
    const auto state = context.GetState<ShotState>(shot->ShotId());
    state->Hit();
    shot->Hit(hitStopSeconds);
    if (!IsExplosive(shot->ShotType())) dealDamage();
    // With a maximum of 3, counts 1 and 2 return here, and 3 goes on to end the shot.
    if (state->HitCount() < shot->MaxHitCount()) return;
    context.TryRemoveState(shot->ShotId());
    state->Expire();
    // Shot::Expire() does not fit here: it is for a shot that is still live, and a bomb has
    // already exploded in Hit().
    shot->Detach();
  } else if (IsOneOf<Explosion, Electrification, BurningState>(source)) {
    source->Hit(hitStopSeconds);
    dealDamage();
  }
}

}  // namespace

void EnemyHitEvent::Execute(GameContext& context) {
  if (_source) ResolveHit(context, _source, _enemy->HitStopSeconds(), [&] { DamageEnemy(context); });
}

void EnemyHitEvent::DamageEnemy(GameContext& context) const {
  const EnemyId id = _enemy->EnemyId();
  const auto state = context.GetState<EnemyState>(id);
  state->Damage(*_source);
  if (!state->Hp().IsDefeated()) return Forget(_enemy->Damage());
  Forget(_enemy->Defeat());
  // The defeat is not waited for, so the enemy leaves the field and is listed as defeated without
  // delay.
  context.GetState<FieldState>()->Remove(id);
  context.GetState<StageState>()->AddDefeatedEnemyId(id);
}

void DamageTargetHitEvent::Execute(GameContext& context) {
  if (_source) ResolveHit(context, _source, _target->HitStopSeconds(), [&] { DamageGimmick(context); });
}

void DamageTargetHitEvent::DamageGimmick(GameContext& context) const {
  const auto state = context.GetState<IDamageTargetGimmickState>(_target->GimmickId());
  state->Damage(*_source);
  if (!state->Hp().IsDefeated()) return;
  _target->Defeat(*_source);
  const Handle<Vfx> effect = Vfx::Place(context, context.GetConfig<InGameResourceConfig>()->breakCageEffect,
                                        _target->GetTransform().Position());
  Forget(context.AttachAsync(effect));
  Forget(effect->HitStop(_target->HitStopSeconds()));
}

void DispatchHit(GameContext& context, IDamageSource& source, IShotTarget& target) {
  const auto* behaviour = dynamic_cast<const GameBehaviour*>(&target);
  if (!behaviour || !behaviour->InFrameCycle()) return;
  // A shot is a target too, but neither of these kinds, so a ball that touches a bomb dispatches
  // nothing.
  if (auto* enemy = dynamic_cast<Enemy*>(&target)) {
    context.Dispatch(EnemyHitEvent::Create(&source, enemy));
  } else if (auto* gimmick = dynamic_cast<IDamageTargetGimmick*>(&target)) {
    context.Dispatch(DamageTargetHitEvent::Create(&source, gimmick));
  }
}

}  // namespace Kesto::Brackle
