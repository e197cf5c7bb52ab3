#pragma once

#include <vector>

#include "game/core/config/shot_config.h"
#include "game/core/store/stage/medal_amount.h"
#include "game/core/store/state.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

class Cannon;
class Gimmick;

/// The root of a stage's template: its tuning, and the attach of everything that plays in it.
class Stage final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<Stage>& type);

  const Brackle::ShotConfig& ShotConfig() const { return _shotConfig; }
  void SetShotConfig(Brackle::ShotConfig config) { _shotConfig = std::move(config); }

  bool HasTimeLimit() const { return timeLimit > 0; }
  /// In seconds; `Never` without one.
  float TimeLimit() const { return HasTimeLimit() ? timeLimit : Never; }
  MedalBonus DefeatedEnemyMedalBonus() const {
    return HasTimeLimit() ? MedalBonus{defeatedEnemyMedalBonus} : MedalBonus::Zero;
  }

  /// A stage without one is an `AssetError`.
  Handle<Cannon> FindCannon() const;

  Task<> OnAttach(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;

 private:
  Brackle::ShotConfig _shotConfig;
  float timeLimit = -1;
  int defeatedEnemyMedalBonus = 10;
  std::vector<Handle<Gimmick>> _gimmicks;
  Handle<Cannon> _cannon;
};

}  // namespace Kesto::Brackle
