#include "game/core/config/sling_level_config.h"

namespace Kesto::Brackle {

void SlingLevelConfig::Describe(TypeBuilder<SlingLevelConfig>& type) {
  type.Base<Config>()
      .Implements<IJson>()
      .Field("configVersion", &SlingLevelConfig::configVersion)
      .Field("slingLevels", &SlingLevelConfig::slingLevels);
}

SlingLevel SlingLevelConfig::GetSlingLevel(float deltaY) const {
  const auto found = std::ranges::find_if(slingLevels, [=](const SlingLevel& level) { return level.CanShoot(deltaY); });
  return found == slingLevels.end() ? SlingLevel::Invalid : *found;
}

void SlingLevelConfig::CheckPlayable() const {
  // The level changes only at the ends of the bands, so it is enough to try those and the pulls just beyond them.
  constexpr float Far = std::numeric_limits<float>::infinity();
  bool canFire = false;
  for (const SlingLevel& level : slingLevels) {
    for (const float pull : {level.MinY(), level.MaxY(), std::nextafter(level.MaxY(), Far)}) {
      const SlingLevel given = GetSlingLevel(pull);
      if (given == SlingLevel::Invalid) continue;
      if (given.Velocity() != Vector2(0)) return;
      canFire = true;
    }
  }
  throw AssetError(canFire ? "/slingLevels: expected a level with a velocity that moves a shot"
                           : "/slingLevels: expected a sling level that can fire");
}

}  // namespace Kesto::Brackle
