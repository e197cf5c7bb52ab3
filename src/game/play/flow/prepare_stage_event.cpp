/*
 * Swaps one stage for the next. The old stage's behaviours begin to detach and its in-stage states
 * are removed at once; then the next template is loaded, instantiated and searched for its
 * locators, gimmicks and shots. The preparing steps share the context: the first creates the
 * states that the later ones look up, so it has to stay first. A second event reuses the enemy
 * placement to bring one more enemy into the field, and attaches what it places.
 */
#include "game/play/flow/prepare_stage_event.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/tasks/when.h"
#include "game/core/config/stage_config.h"
#include "game/core/context/game_context.h"
#include "game/core/storage/player_storage.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/shots/sling_stick_state.h"
#include "game/core/store/stage/acceleration_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/store/targets/enemy_state.h"
#include "game/core/store/targets/gimmick_states.h"
#include "game/core/util/resource_helper.h"
#include "game/play/enemies/enemy.h"
#include "game/play/enemies/enemy_locator.h"
#include "game/play/gimmicks/breakable_gimmick.h"
#include "game/play/gimmicks/cage.h"
#include "game/play/items/item_locator.h"
#include "game/play/items/pickups.h"
#include "game/play/shots/shot.h"
#include "game/play/sling/cannon.h"
#include "game/play/stage/lot_table.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {
namespace {

template <class T>
std::vector<Handle<T>> AllIn(const Stage& stage) {
  // Inactive objects count too, so a locator or gimmick that is switched off in the template still
  // gets its enemy, item or state.
  return stage.Owner().GetComponentsInChildren<T>(Search::IncludeInactive);
}

/// Draws the locator's enemy and puts it on the field, with its state.
Handle<Enemy> PlaceEnemy(GameContext& context, const EnemyLocator& locator) {
  // Needs the stage's `TimeState` and `FieldState`, so it can run only after `PrepareState`.
  const EnemyProbability& row = DrawFromTable(context, locator.EnemyConfig().Probabilities, locator);
  const Handle<Enemy> enemy = ResourceHelper::Instantiate(row.Enemy(), locator);
  // Id, type and hit points are read from the new instance, which is why the enemy is instantiated
  // before its state exists.
  const auto state = context.EmplaceState<EnemyState>(enemy->EnemyId(), enemy->EnemyType(), enemy->MaxHp(),
                                                      context.GetState<TimeState>());
  // The field is told of the enemy as well as the context; the stage-end report takes its enemy
  // count from the field.
  context.GetState<FieldState>()->Add(state);
  return enemy;
}

template <class TGimmick, class TState>
void AddGimmickStates(GameContext& context, const Stage& stage) {
  for (const Handle<TGimmick>& gimmick : AllIn<TGimmick>(stage)) {
    context.EmplaceState<TState>(gimmick->GimmickId(), Hp(gimmick->MaxHp()), context.GetState<TimeState>());
  }
}

// Replaces entries that the pouch already has and adds none. A type without a stored row keeps the
// entry the pouch was created with. Rows of one type are not summed: a row of 3 followed by a row
// of 2 leaves 2.
void FillPouch(ItemPouchState& pouch, const PlayerStorage& storage) {
  for (const PlayerItem& row : storage.Items()) {
    const auto entry = pouch.Items().find(row.Type());
    if (entry == pouch.Items().end()) {
      // Only the row is skipped, and loading goes on. The next save at a stage's end writes the
      // pouch's own types, so such a row does not outlast it.
      Console::Warning(fmt::format("Stored items of the unknown type {} are skipped.", static_cast<int>(row.Type())));
    } else {
      entry->second = ItemStateFactory::Create(row.Type(), row.Count());
    }
  }
}

}  // namespace

Task<> PrepareStageEvent::ExecuteAsync(GameContext& context) {
  // The detaches are begun here but awaited last, so the old stage can finish leaving while the
  // next one loads.
  const std::vector<Task<>> detaches = DeactivatePrevStage(context);
  co_await PrepareNextStage(context);
  co_await WhenAll(detaches);
}

std::vector<Task<>> PrepareStageEvent::DeactivatePrevStage(GameContext& context) {
  std::vector<Task<>> detaches;
  for (const auto& behaviour : context.GetBehaviours<IStageBehaviour>())
    detaches.push_back(context.DetachAsync(behaviour));
  // Removal is complete when this function returns, before any state of the next stage is
  // emplaced. Run later, it would take the new states away as well.
  for (const auto& state : context.GetStates<IInStageState>()) context.TryRemoveState(state->Id());
  return detaches;
}

Task<> PrepareStageEvent::PrepareNextStage(GameContext& context) {
  const auto inGame = context.GetState<InGameState>();
  const Handle<StageConfig> config = context.GetConfig<StageConfig>();
  // Stage numbers start at 1 and the list at 0: stage 1 reads entry 0, stage 10 entry 9. The path
  // is copied because it is used again after the `co_await` below.
  const std::string path = config->StagePaths().at(inGame->StageNumber() - 1);

  const Handle<Template> source = co_await Assets::LoadAsync<Template>(path);
  // Checked before anything is recorded or instantiated, so a bad template leaves no half-built
  // stage in the world. The null test has to come first, as the second test reads the root.
  if (!source || !source->Root().GetComponent<Stage>()) {
    throw AssetError(fmt::format("{}: expected a template with a Stage at its root", path));
  }
  inGame->PrepareStage(path);
  const Handle<Stage> stage = ResourceHelper::Instantiate(TemplateRef<Stage>(source), context.World());

  // First of the five: enemies and gimmicks take the `TimeState`, enemies join the `FieldState`,
  // and shots fill the `CannonState`, all of which are created here.
  PrepareState(context, *stage);
  PrepareEnemy(context, *stage);
  PrepareItem(context, *stage);
  PrepareGimmick(context, *stage);
  PrepareShot(context, *stage);
}

void PrepareStageEvent::PrepareState(GameContext& context, const Stage& stage) {
  // A stage without a time limit passes 0 to both the cannon's state and the stage's.
  const float timeLimit = stage.HasTimeLimit() ? stage.TimeLimit() : 0;
  // A new clock for each stage. It is created first because the field's state and the stage's
  // state are both given it.
  const auto time = context.EmplaceState<TimeState>();
  context.EmplaceState<FieldState>(time);
  context.EmplaceState<SlingStickState>();
  context.EmplaceState<CannonState>(timeLimit);
  context.EmplaceState<StageState>(*context.GetState<InGameState>(), time, timeLimit,
                                   *context.GetConfig<StageConfig>());
  context.EmplaceState<AccelerationState>();
  // The pouch is built anew from storage for each stage. As a retire saves nothing, this is also
  // what undoes the items found or spent in a retired stage.
  FillPouch(*context.EmplaceState<ItemPouchState>(), *context.GetStorage());
}

void PrepareStageEvent::PrepareEnemy(GameContext& context, const Stage& stage) {
  for (const Handle<EnemyLocator>& locator : AllIn<EnemyLocator>(stage)) {
    // The locator's movement is set on top of whatever the enemy's template brings.
    // `LoadEnemyEvent` places its enemy through the same helper but leaves out this step.
    PlaceEnemy(context, *locator)
        ->SetMove(locator->MoveFromTransform(), locator->MoveToTransform(), locator->MoveDuration(),
                  locator->MoveInitialInterpolation(), locator->MoveEasingType());
  }
}

void PrepareStageEvent::PrepareItem(GameContext& context, const Stage& stage) {
  for (const Handle<ItemLocator>& locator : AllIn<ItemLocator>(stage)) {
    // Each locator draws from its own table. Unlike enemies and gimmicks, items are given no state
    // here.
    ResourceHelper::Instantiate(DrawFromTable(context, locator->Table().Probabilities, *locator).Item(), locator);
  }
}

void PrepareStageEvent::PrepareGimmick(GameContext& context, const Stage& stage) {
  AddGimmickStates<Cage, CageState>(context, stage);
  AddGimmickStates<BreakableGimmick, BreakableGimmickState>(context, stage);
}

void PrepareStageEvent::PrepareShot(GameContext& context, const Stage& stage) {
  const Handle<Cannon> cannon = stage.FindCannon();
  const auto magazine = context.GetState<CannonState>();
  const ShotConfig& config = stage.ShotConfig();
  // One draw for each place in the magazine: a capacity of 5 draws five times and enqueues five
  // ids in the order drawn. A capacity of 0 leaves the magazine empty.
  for (int i = 0; i < config.MagazineCapacity(); ++i) {
    const ShotProbability& row = DrawFromTable(context, config.Probabilities(), stage);
    // The magazine keeps ids, not shots, so it can be filled before the shots have their states.
    magazine->EnqueueToMagazine(ResourceHelper::Instantiate(row.Shot(), cannon)->ShotId());
    magazine->UpdateMagazineIndex(context);
  }
  // Those in cages too.
  for (const Handle<Shot>& shot : AllIn<Shot>(stage)) shot->AddStateTo(context);
}

// The enemy and its state are in place when this returns; only the attach runs on, and nobody
// waits for it.
void LoadEnemyEvent::Execute(GameContext& context) { Forget(context.AttachAsync(PlaceEnemy(context, *_locator))); }

}  // namespace Kesto::Brackle
