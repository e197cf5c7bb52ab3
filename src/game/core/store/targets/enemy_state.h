#pragma once

#include "game/core/store/targets/damage_target_state.h"
#include "game/core/store/targets/enemy_type.h"

namespace Kesto::Brackle::inline Store {

/// The hit points and the burn of an enemy, which stay after its defeat. Its id is its enemy's.
class EnemyState final : public DamageTargetState {
 public:
  EnemyState(Store::EnemyId enemyId, Store::EnemyType enemyType, float maxHp, StateRef<TimeState> timeState)
      : DamageTargetState(enemyId, Store::Hp(maxHp), std::move(timeState)), _enemyType(enemyType) {}

  Store::EnemyId EnemyId() const { return Id(); }
  Store::EnemyType EnemyType() const { return _enemyType; }

 private:
  Store::EnemyType _enemyType;
};

}  // namespace Kesto::Brackle::inline Store
