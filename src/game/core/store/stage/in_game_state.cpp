/*
 * Takes the next stage to play and the medal total from the player's storage.
 */
#include "game/core/store/stage/in_game_state.h"

#include "game/core/storage/player_storage.h"

namespace Kesto::Brackle::inline Store {

void InGameState::Initialize(const PlayerStorage& storage) {
  // Capping before the addition keeps it from overflowing; 4 cleared stages give stage 5.
  _stageNumber = std::min(storage.ClearedStageNumber(), std::numeric_limits<int>::max() - 1) + 1;
  _medalAmount = storage.MedalAmount();
}

}  // namespace Kesto::Brackle::inline Store
