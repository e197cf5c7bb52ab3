#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

class EnemyLocator;
class Stage;

/// Tears the last stage down and builds the next: its objects, what its lots draw, and all its states. Nothing of it is
/// attached until it starts. A stage that cannot be built is an `AssetError` that names it.
class PrepareStageEvent final : public AsyncInGameEvent<PrepareStageEvent> {
  Task<> ExecuteAsync(GameContext& context) override;

  /// Gives the detaches that it has begun.
  static std::vector<Task<>> DeactivatePrevStage(GameContext& context);
  static Task<> PrepareNextStage(GameContext& context);
  static void PrepareState(GameContext& context, const Stage& stage);
  static void PrepareEnemy(GameContext& context, const Stage& stage);
  static void PrepareItem(GameContext& context, const Stage& stage);
  static void PrepareGimmick(GameContext& context, const Stage& stage);
  static void PrepareShot(GameContext& context, const Stage& stage);
};

/// Draws one more enemy for a locator, and attaches it. It keeps its template's patrol.
class LoadEnemyEvent final : public InGameEvent<LoadEnemyEvent> {
 public:
  auto Payload() { return std::tie(_locator); }

 private:
  void Execute(GameContext& context) override;

  Handle<EnemyLocator> _locator;
};

}  // namespace Kesto::Brackle
