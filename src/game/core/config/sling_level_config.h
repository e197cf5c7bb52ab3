#pragma once

#include <string>
#include <vector>

#include "game/core/config/config.h"
#include "game/core/config/sling_level.h"

namespace Kesto::Brackle {

/// The sling levels, in the order in which a pull is tried against their bands.
class SlingLevelConfig final : public Config<SlingLevelConfig>, public IJson {
 public:
  static constexpr const char* RemoteConfigKey = "brackle_sling_level_config";

  static void Describe(TypeBuilder<SlingLevelConfig>& type);

  const std::string& ConfigVersion() const { return configVersion; }
  const std::vector<SlingLevel>& SlingLevels() const { return slingLevels; }

  /// The first level whose band holds the pull, or `SlingLevel::Invalid`.
  SlingLevel GetSlingLevel(float deltaY) const;

  /// Some pull must give a level that fires, with a velocity that moves the shot.
  void CheckPlayable() const override;

 private:
  std::string configVersion = "デフォルト";
  std::vector<SlingLevel> slingLevels;
};

}  // namespace Kesto::Brackle
