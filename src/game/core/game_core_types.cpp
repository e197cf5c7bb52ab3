#include "game/core/game_core_types.h"

#include "game/core/config/gyro_config.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/item_config.h"
#include "game/core/config/sling_level_config.h"
#include "game/core/config/stage_config.h"
#include "game/core/context/game_hierarchy_root.h"

namespace Kesto::Brackle {

const TypeTable& GameCoreTypes() {
  static const auto table = TypeTable::Of<
      // Configurations
      GyroConfig, InGameResourceConfig, ItemConfig, SlingLevelConfig, StageConfig,
      // Context
      GameHierarchyRoot>("Kesto.Brackle.Core");
  return table;
}

}  // namespace Kesto::Brackle
