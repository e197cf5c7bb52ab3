/*
 * Brings a stage to life by attaching its gimmicks, cannon and enemies, and lets go of its handles
 * when it is deactivated. The stage's own attach comes first and finishes only when those of its
 * children have finished.
 */
#include "game/play/stage/stage.h"

#include "engine/core/pooled_list.h"
#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"
#include "game/play/enemies/enemy.h"
#include "game/play/gimmicks/gimmick.h"
#include "game/play/sling/cannon.h"

namespace Kesto::Brackle {

void Stage::Describe(TypeBuilder<Stage>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("ShotConfig", &Stage::_shotConfig)
      .Field("timeLimit", &Stage::timeLimit)
      .Field("defeatedEnemyMedalBonus", &Stage::defeatedEnemyMedalBonus);
}

Handle<Cannon> Stage::FindCannon() const {
  Handle<Cannon> cannon = Owner().GetComponentInChildren<Cannon>(Search::IncludeInactive);
  if (!cannon) throw AssetError(Owner().Path() + ": expected a Cannon in the stage");
  return cannon;
}

Task<> Stage::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  _gimmicks = Owner().GetComponentsInChildren<Gimmick>(Search::IncludeInactive);
  // Looked up before any child's attach is created, so a stage without a cannon fails with none of
  // them under way.
  _cannon = FindCannon();
  PooledList<Task<>> attaches;
  for (const auto& gimmick : _gimmicks) attaches.push_back(context.AttachAsync(gimmick));
  attaches.push_back(context.AttachAsync(_cannon));
  // Enemies are attached but not kept, unlike the gimmicks and the cannon.
  for (const auto& enemy : Owner().GetComponentsInChildren<Enemy>(Search::IncludeInactive)) {
    attaches.push_back(context.AttachAsync(enemy));
  }
  co_await WhenAll(attaches);
}

void Stage::OnDidDeactivate(GameContext& context) {
  // The handles last for one activation; the next OnAttach looks them up again.
  _gimmicks.clear();
  _cannon = nullptr;
  InGameBehaviour::OnDidDeactivate(context);
}

}  // namespace Kesto::Brackle
