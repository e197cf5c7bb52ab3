/*
 * Ties a gimmick to its hit-point state and to a gauge on the canvas. Attaching fetches the state
 * and creates the gauge, updates drive the burning effect and send out burn hits, and detaching
 * takes the gauge along.
 */
#include "game/play/gimmicks/damage_target_gimmick.h"

#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"
#include "game/play/hud/hp_viewer.h"
#include "game/play/shots/hit_events.h"

namespace Kesto::Brackle {

void DamageTargetGimmick::Describe(TypeBuilder<DamageTargetGimmick>& type) {
  type.Base<Gimmick>()
      .Implements<IDamageTargetGimmick, IHpViewable>()
      .Field("maxHp", &DamageTargetGimmick::maxHp)
      .Field("hpUIPosition", &DamageTargetGimmick::hpUIPosition);
}

Task<> DamageTargetGimmick::OnAttach(GameContext& context) {
  co_await Gimmick::OnAttach(context);
  // `CanHit` answers false until this is set.
  _state = context.GetState<DamageTargetGimmickState>(_gimmickId);
  _hpViewer = HpViewer::Create(context, hpUIPosition->Position());
  co_await context.AttachAsync(_hpViewer, Handle<IHpViewable>(this));
}

void DamageTargetGimmick::OnUpdate(GameContext& context) {
  const bool isBurning = IsBurning();
  _burningEffect.Update(context, isBurning, *this);
  // The virtual `IsBurning` has the last word: a defeated cage sends no more hits, even if its
  // state still burns.
  if (const auto burn = _state->BurningState(); isBurning && burn->CanEmit()) {
    DispatchEvent(DamageTargetHitEvent::Create(burn.get(), this));
  }
}

Task<> DamageTargetGimmick::DetachAsync() {
  const Task<> own = Gimmick::DetachAsync();
  // Without a gauge, as before the first attach, an empty task takes its place.
  return WhenAll(own, _hpViewer ? _hpViewer->DetachAsync() : Task<>());
}

}  // namespace Kesto::Brackle
