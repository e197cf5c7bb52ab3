/*
 * Registers shots and enemies by id, where adding an id again replaces its entry, and times the
 * freeze.
 */
#include "game/core/store/stage/field_state.h"

#include "game/core/store/shots/shot_state.h"
#include "game/core/store/targets/enemy_state.h"

namespace Kesto::Brackle::inline Store {

void FieldState::Add(const StateRef<ShotState>& shot) { _shots.insert_or_assign(shot->ShotId(), shot); }

void FieldState::Add(const StateRef<EnemyState>& enemy) { _enemies.insert_or_assign(enemy->EnemyId(), enemy); }

void FieldState::FreezeTime(float duration) {
  _timeFreezeStartedAt = _timeState->Now();
  // A new freeze replaces the old end, even with an earlier one: 5 seconds from 10, then 1 from
  // 12, ends at 13.
  _timeFreezeFinishedAt = _timeState->Now() + duration;
}

}  // namespace Kesto::Brackle::inline Store
