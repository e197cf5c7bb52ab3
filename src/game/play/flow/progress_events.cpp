/*
 * Loads the configurations that play relies on and fits the `InGameState` to the player's stored
 * progress. The stage list has to be loaded before progress is resumed, since the stored stage
 * number is checked against its length.
 */
#include "game/play/flow/progress_events.h"

#include <algorithm>

#include "game/core/config/gyro_config.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/item_config.h"
#include "game/core/config/resource_path.h"
#include "game/core/config/sling_level_config.h"
#include "game/core/config/stage_config.h"
#include "game/core/context/game_context.h"
#include "game/core/storage/player_storage.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {

Task<> InGameStartEvent::ExecuteAsync(GameContext& context) {
  co_await context.LoadRemoteConfig<StageConfig>(StageConfig::RemoteConfigKey, ResourcePath::StageConfig,
                                                 &StageConfig::CheckRoots<Stage>);
  co_await context.LoadConfig<InGameResourceConfig>(ResourcePath::InGameResourceConfig);
  co_await context.LoadRemoteConfig<SlingLevelConfig>(SlingLevelConfig::RemoteConfigKey,
                                                      ResourcePath::SlingLevelConfig);
  co_await context.LoadConfig<ItemConfig>(ResourcePath::ItemConfig);
  co_await context.LoadConfig<GyroConfig>(ResourcePath::GyroConfig);

  // A state that is already there is kept and not replaced; the call below refills it from storage
  // either way.
  if (!context.GetState<InGameState>()) context.EmplaceState<InGameState>();
  ResumeStoredProgress(context);
}

void ClearStorageEvent::Execute(GameContext& context) {
  const auto empty = std::make_shared<PlayerStorage>();
  context.SaveStorage(empty);
  // Without an `InGameState` only the storage is reset.
  if (const auto inGame = context.GetState<InGameState>()) inGame->Initialize(*empty);
}

void ResumeStoredProgress(GameContext& context) {
  const auto inGame = context.GetState<InGameState>();
  inGame->Initialize(*context.GetStorage());
  const int lastStage = context.GetConfig<StageConfig>()->MaxStageNumber();
  // With 10 stages, a stored 12 becomes 10 and a 0 becomes 1. The lower bound is applied last, so
  // even an empty list gives 1 and not 0.
  inGame->SetStageNumber(std::max(1, std::min(inGame->StageNumber(), lastStage)));
}

}  // namespace Kesto::Brackle
