/*
 * Starts a prepared stage and drives its clock. The start event marks the stage as started,
 * reports it, ties two small events to the context's input and physics hooks, then attaches the
 * stage and the HUD side by side and waits for both. The tied events look their states up each
 * time they run, so they can stay subscribed while one stage's states give way to the next's.
 */
#include "game/play/flow/stage_start_events.h"

#include "engine/core/clock.h"
#include "engine/tasks/when.h"
#include "engine/ui/canvas.h"
#include "framework/events/qn_event_helper.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/stage/acceleration_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/flow/analytics_event.h"
#include "game/play/hud/in_game_ui.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {
namespace {

// Each time the hook fires, a new `TEvent` is created and dispatched. Disposing the result ends
// that.
template <class TEvent>
DisposablePtr DispatchOn(Event<GameContext&>& hook) {
  return Quarn::Core::QnEventHelper::QnSubscribe(hook,
                                                 [](GameContext& context) { context.Dispatch(TEvent::Create()); });
}

}  // namespace

Task<> StageStartEvent::ExecuteAsync(GameContext& context) { co_await WhenAll(AttachNextState(context)); }

std::vector<Task<>> StageStartEvent::AttachNextState(GameContext& context) {
  const auto inGame = context.GetState<InGameState>();
  const auto attempt = context.GetState<StageState>();
  inGame->StartStage();
  // Takes the `InGameState` that has just been started, so the two calls keep this order. The
  // report below reads the challenge id after both.
  attempt->StartStage(*inGame);
  AnalyticsEvent::Log(AnalyticsEvent::StageStart,
                      {{AnalyticsEvent::Stage, inGame->StageNumber()},
                       {AnalyticsEvent::ChallengeId, attempt->ChallengeId().ToString()},
                       {AnalyticsEvent::BoardId, inGame->StagePath()},
                       {AnalyticsEvent::OwnedItems, context.GetState<ItemPouchState>()->ToJson()}});

  // Subscribed before the attaches begin, so the clock does not wait for them. The caller owns the
  // subscriptions, and the pointer must be set.
  _subscriptions->Add(DispatchOn<WillInputEvent>(context.OnWillInput()));
  _subscriptions->Add(DispatchOn<WillPhysicsStepEvent>(context.OnWillPhysicsStep()));

  // The stage comes first, so that the gauges which it puts on the canvas lie under the HUD.
  const Task<> stage = context.AttachAsync(context.World()->GetComponentInChildren<Stage>(Search::IncludeInactive));
  const auto& hudTemplate = context.GetConfig<InGameResourceConfig>()->mainUITemplate;
  // Both attaches are under way when the list is returned; the caller only waits for them.
  return {stage, context.AttachAsync(ResourceHelper::Instantiate<InGameUI>(hudTemplate, context.Canvas()))};
}

// Takes the `StageState` for granted, unlike the two events below, so it may be dispatched only
// once a stage has been prepared.
void TimerStartEvent::Execute(GameContext& context) { context.GetState<StageState>()->TimerStart(); }

void WillInputEvent::Execute(GameContext& context) {
  if (const auto time = context.GetState<TimeState>()) time->UpdateTime(Clock::DeltaTime());
  if (const auto acceleration = context.GetState<AccelerationState>()) acceleration->Update();
}

void WillPhysicsStepEvent::Execute(GameContext& context) {
  // The fixed time grows by the constant physics step, apart from the frame time that
  // `WillInputEvent` adds.
  if (const auto time = context.GetState<TimeState>()) time->UpdateFixedTime(Clock::PhysicsStep);
}

}  // namespace Kesto::Brackle
