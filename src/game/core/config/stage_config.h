#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/core/config/config.h"
#include "game/core/store/stage/medal_amount.h"
#include "game/core/store/targets/enemy_type.h"

namespace Kesto::Brackle {

/// The medals for defeating one enemy of a type.
class DefeatedEnemyBonus {
 public:
  static void Describe(TypeBuilder<DefeatedEnemyBonus>& type);

  Store::EnemyType EnemyType() const { return enemyType; }
  Store::MedalAmount MedalAmount() const { return Store::MedalAmount(medalAmount); }

 private:
  Store::EnemyType enemyType = Store::EnemyType::Green;
  int medalAmount = 10;
};

/// The list of stages, and the bonuses at a stage's end.
class StageConfig final : public Config<StageConfig>, public IJson {
 public:
  static constexpr const char* RemoteConfigKey = "brackle_stage_config";

  static void Describe(TypeBuilder<StageConfig>& type);

  const std::string& ConfigVersion() const { return configVersion; }
  /// The templates' resource paths, from stage 1 on.
  const std::vector<std::string>& StagePaths() const { return stagePaths; }
  int MaxStageNumber() const { return static_cast<int>(stagePaths.size()); }

  /// By the first row for the type; 0 without one.
  MedalAmount GetDefeatedMedalAmount(EnemyType enemyType) const;
  MedalBonus RemainShotMedalBonus() const { return {remainShotMedalBonus}; }

  /// There must be a stage, and each path must name something. Each stage's template is read when the stage is
  /// prepared.
  void CheckPlayable() const override;

  /// Throws unless every path names a template with a `TRoot` at its root. For `GameContext::LoadRemoteConfig`, as
  /// `&StageConfig::CheckRoots<Stage>`.
  template <class TRoot>
  void CheckRoots() const {
    for (const std::string& path : stagePaths) {
      if (!RootOf(path).GetComponent<TRoot>()) {
        throw AssetError("expected a " + TypeOf<TRoot>().Name() + " at the root of \"" + path + "\"");
      }
    }
  }

 private:
  static const SceneObject& RootOf(const std::string& path);

  std::string configVersion = "デフォルト";
  std::vector<std::string> stagePaths;
  std::vector<DefeatedEnemyBonus> defeatedEnemyBonuses;
  int remainShotMedalBonus = 10;
};

}  // namespace Kesto::Brackle
