/*
 * Describes the stage list and its medal bonuses, looks up the bonus for an enemy type, and checks
 * the stage paths. CheckPlayable looks at the path strings alone and loads nothing; RootOf loads a
 * template, for CheckRoots to look for a component there.
 */
#include "game/core/config/stage_config.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "game/core/util/inspector_attributes.h"

namespace Kesto::Brackle {

void DefeatedEnemyBonus::Describe(TypeBuilder<DefeatedEnemyBonus>& type) {
  type.Field("enemyType", &DefeatedEnemyBonus::enemyType).Field("medalAmount", &DefeatedEnemyBonus::medalAmount);
}

void StageConfig::Describe(TypeBuilder<StageConfig>& type) {
  type.Base<Config>()
      .Implements<IJson>()
      .Field("configVersion", &StageConfig::configVersion)
      .Field("stagePaths", &StageConfig::stagePaths, AssetPathAttribute{})
      .Field("defeatedEnemyBonuses", &StageConfig::defeatedEnemyBonuses)
      .Field("remainShotMedalBonus", &StageConfig::remainShotMedalBonus);
}

MedalAmount StageConfig::GetDefeatedMedalAmount(EnemyType enemyType) const {
  // The search stops at the first match, so a second row for the same type has no effect.
  const auto row = std::ranges::find(defeatedEnemyBonuses, enemyType, &DefeatedEnemyBonus::EnemyType);
  return row == defeatedEnemyBonuses.end() ? MedalAmount() : row->MedalAmount();
}

void StageConfig::CheckPlayable() const {
  if (stagePaths.empty()) throw AssetError("expected at least one stage");
  for (size_t i = 0; i < stagePaths.size(); ++i) {
    // The index counts from 0 while stages count from 1: an empty second path is reported as
    // /stagePaths/1, though it is stage 2.
    if (stagePaths[i].empty()) throw AssetError(fmt::format("/stagePaths/{}: expected a resource path", i));
  }
}

const SceneObject& StageConfig::RootOf(const std::string& path) {
  const Handle<Template> stage = Assets::Load<Template>(path);
  // Checked before the root is read, so that a wrong path is reported by name.
  if (!stage) throw AssetError(fmt::format("expected a template at \"{}\"", path));
  return stage->Root();
}

}  // namespace Kesto::Brackle
