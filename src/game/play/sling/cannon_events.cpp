/*
 * Readies, previews and fires the sling's shots by passing a shot id between the magazine, the
 * cannon and the shot's own state. Firing takes the id out of the magazine, while a preview only
 * peeks at it, so the same shot is still there to be fired. The level of the pull is shared
 * through SlingStickState, and it has to be read before firing clears the sling.
 */
#include "game/play/sling/cannon_events.h"

#include "game/core/context/game_context.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/util/enum_helper.h"
#include "game/core/util/resource_helper.h"
#include "game/play/flow/analytics_event.h"
#include "game/play/shots/shot.h"
#include "game/play/sling/cannon.h"
#include "game/play/stage/lot_table.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {
namespace {

// Gives an empty string both for no value and for a value without a name.
template <class Enum>
std::string NameOf(std::optional<Enum> value) {
  return value ? std::string(EnumHelper<Enum>::GetName(*value).value_or("")) : "";
}

void ReportShot(const GameContext& context, const ShotState& shot, const SlingLevel& level) {
  AnalyticsEvent::Log(AnalyticsEvent::Shot,
                      {{AnalyticsEvent::ChallengeId, context.GetState<StageState>()->ChallengeId().ToString()},
                       {AnalyticsEvent::UseItem, NameOf(shot.UsedItemType())},
                       {AnalyticsEvent::ShotLevel, level.Level()},
                       {AnalyticsEvent::ShotType, NameOf<ShotType>(shot.ShotType())}});
}

}  // namespace

void ReadyShotEvent::Execute(GameContext& context) { context.GetState<CannonState>()->Ready(); }

void ShotEvent::Execute(GameContext& context) {
  const auto magazine = context.GetState<CannonState>();
  const auto id = magazine->TryDequeueShotId();
  // An empty magazine ends the event here, before anything is fired, reported or cleared.
  if (!id) return;

  const auto cannon = context.GetBehaviour<Cannon>();
  const auto sling = context.GetState<SlingStickState>();
  const auto shot = context.GetState<ShotState>(*id);
  cannon->Fire(*id, sling->SlingLevel());
  shot->Fire();
  magazine->Fire(context);
  context.GetState<ItemPouchState>()->SetIsItemUsed(false);

  if (const auto stage = context.GetBehaviour<Stage>(); stage->HasTimeLimit()) {
    // One shot has left the magazine above and one joins it here. The table needs a weight above
    // 0, or the draw throws.
    const ShotProbability& row = DrawFromTable(context, stage->ShotConfig().Probabilities(), *stage);
    EnqueueShot(context, ResourceHelper::Instantiate(row.Shot(), cannon));
  }
  ReportShot(context, *shot, sling->SlingLevel());
  // Comes last, because the cannon and the report both take the level from the sling.
  sling->Clear();
}

void ShotEvent::EnqueueShot(GameContext& context, const Handle<Shot>& shot) {
  const auto cannon = context.GetBehaviour<Cannon>();
  const auto magazine = context.GetState<CannonState>();
  // The count is read before the new id is queued: three shots standing by put this one at
  // position 3.
  shot->GetTransform().SetPosition(cannon->GetShotPosition(static_cast<int>(magazine->StandByShotIds().size())));
  cannon->AddShot(shot);
  magazine->EnqueueToMagazine(shot->ShotId());
  magazine->UpdateMagazineIndex(context);
  shot->AddStateTo(context);
  // Execute does not await, so the attach may outlast the event. The shot's state is already in
  // the context when it starts.
  Forget(context.AttachAsync(shot));
}

void SimulateShotEvent::Execute(GameContext& context) {
  const SlingLevel level = context.GetState<SlingStickState>()->SlingLevel();
  const auto shot = context.GetState<ShotState>(context.GetState<CannonState>()->PeekShotId());
  shot->Simulate(level);
  context.GetBehaviour<Cannon>()->Simulate(shot->ShotId(), level);
}

}  // namespace Kesto::Brackle
