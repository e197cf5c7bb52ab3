#pragma once

#include "game/core/store/targets/gimmick_states.h"
#include "game/play/gimmicks/gimmick.h"
#include "game/play/hud/hp_viewable.h"
#include "game/play/shots/burning_effect.h"
#include "game/play/shots/shot_target.h"

namespace Kesto::Brackle {

class HpViewer;

/// A gimmick that can be broken and can burn, with a gauge that stays where it is first put. Its hit points are in the
/// state under its id, which must be there before it is attached.
class DamageTargetGimmick : public Gimmick, public IDamageTargetGimmick, public IHpViewable {
 public:
  static void Describe(TypeBuilder<DamageTargetGimmick>& type);

  float MaxHp() const { return maxHp; }

  Guid TargetId() const final { return _gimmickId.Id; }
  bool CanHit(ShotId) const final { return _state && !_state->Hp().IsDefeated(); }
  float HitStopSeconds() const final { return hitStopSeconds; }
  Store::GimmickId GimmickId() const final { return _gimmickId; }
  Transform& GetTransform() const final { return Component::GetTransform(); }
  StateRef<IDamageTargetState> DamageTargetState() const final { return _state; }

  Task<> OnAttach(GameContext& context) override;
  void OnUpdate(GameContext& context) override;
  Task<> DetachAsync() override;

 protected:
  virtual bool IsBurning() const { return _state->IsBurning(); }

  float hitStopSeconds = 0.05f;
  StateRef<DamageTargetGimmickState> _state;
  Handle<HpViewer> _hpViewer;

 private:
  float maxHp = 0;
  Handle<Transform> hpUIPosition;
  Store::GimmickId _gimmickId = Store::GimmickId::Create();
  BurningEffect _burningEffect;
};

}  // namespace Kesto::Brackle
