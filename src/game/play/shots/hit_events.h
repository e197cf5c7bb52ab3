#pragma once

#include "engine/scene/handle.h"
#include "game/core/events/in_game_event.h"
#include "game/play/shots/shot_target.h"

namespace Kesto::Brackle {

class Enemy;

// A hit lets its source react, and then lowers the target's hit points, unless the source is a bomb, which leaves that
// to its explosion. A shot ends with its last hit. A source that is no shot, explosion, aura or burn does nothing.

class EnemyHitEvent final : public InGameEvent<EnemyHitEvent> {
 public:
  auto Payload() { return std::tie(_source, _enemy); }

 private:
  void Execute(GameContext& context) override;
  void DamageEnemy(GameContext& context) const;

  Handle<Enemy> _enemy;
  IDamageSource* _source = nullptr;
};

class DamageTargetHitEvent final : public InGameEvent<DamageTargetHitEvent> {
 public:
  auto Payload() { return std::tie(_source, _target); }

 private:
  void Execute(GameContext& context) override;
  void DamageGimmick(GameContext& context) const;

  Handle<IDamageTargetGimmick> _target;
  IDamageSource* _source = nullptr;
};

/// Dispatches whichever of the two fits the target. Does nothing for another kind, or for one that is not activated.
void DispatchHit(GameContext& context, IDamageSource& source, IShotTarget& target);

}  // namespace Kesto::Brackle
