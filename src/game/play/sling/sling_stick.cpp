/*
 * Turns the pointer into press, drag and release signals, and runs the aiming turn that passes
 * them on as events. The pointer side raises signals whether or not a turn is running; a turn
 * subscribes to them, and so gives them their effect. The two sides meet again in SlingStickState,
 * which says whether input is guarded and whether a release has enough behind it to shoot.
 */
#include "game/play/sling/sling_stick.h"

#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "game/core/context/game_context.h"
#include "game/core/store/shots/sling_stick_state.h"
#include "game/core/util/async_task_helper.h"
#include "game/play/sling/cannon_events.h"
#include "game/play/sling/sling_stick_events.h"

namespace Kesto::Brackle {
namespace {

constexpr int RestAfterShotMilliseconds = 1500;

}  // namespace

void SlingStick::Describe(TypeBuilder<SlingStick>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("stickRoot", &SlingStick::stickRoot)
      .Field("stickHead", &SlingStick::stickHead)
      .Field("slingIndicator", &SlingStick::slingIndicator)
      .Field("levelIndicator", &SlingStick::levelIndicator);
}

Task<> SlingStick::WaitShot(GameContext& context, CancellationToken token) {
  co_await FollowPulls(context, token);
  // FollowPulls returns both for a finished pull and for a cancellation, so the token decides
  // which it was. If both happened, the cancellation wins and no shot is fired.
  if (token.IsCancellationRequested()) {
    co_await context.DispatchAsync(SlingStickCancelDragEvent::Create());
    co_return;
  }
  co_await context.DispatchAsync(ShotEvent::Create());
  // The shot is already fired, so a cancellation from here on affects only the rest.
  co_await Delay(RestAfterShotMilliseconds, token);
}

Task<> SlingStick::FollowPulls(GameContext& context, CancellationToken token) {
  const auto state = context.GetState<SlingStickState>();
  // Both subscriptions live in this coroutine's frame, so presses and drags are passed on just
  // while pulls are being followed.
  const Subscription presses =
      _onTouchDown.Subscribe([this](Vector2 position) { DispatchEvent(SlingStickTouchDownEvent::Create(position)); });
  const Subscription drags =
      _onDragging.Subscribe([this](Vector2 position) { DispatchEvent(SlingStickDraggingEvent::Create(position)); });
  const CancellationSource turn;
  // The wait for a release listens to this turn's own token. Cancelling it on the way out ends a
  // wait that the caller's token cut short.
  const ScopeExit stopListening([&] { turn.Cancel(); });
  do {
    // A cancellation also completes this wait, and the touch-up event still goes out. WaitShot
    // then drops the pull.
    const Vector2 position = co_await AsyncTaskHelper::CompleteOnCancel(NextRaise(_onTouchUp, turn.Token()), token);
    // A release that cannot shoot goes round again, so the player may pull several times in one
    // turn.
    co_await context.DispatchAsync(SlingStickTouchUpEvent::Create(position));
  } while (!state->CanShoot() && !token.IsCancellationRequested());
}

Vector2 SlingStick::ScreenPointToLocalPointInRectangle(Vector2 position) const {
  const auto local = ScreenPointToLocalPoint(*_baseRect, position, _camera);
  if (!local) return Vector2(0);
  const Vector2 size = _baseRect->SizeDelta();
  // Moves the origin by the pivot and the upper anchor, both scaled by the size. For a size of
  // (200, 100), a pivot of (0.5, 0.5), an upper anchor of (1, 1) and a local point of (10, 20),
  // the result is (-90, -30).
  return _baseRect->Pivot() * size + (*local - _baseRect->AnchorMax() * size);
}

Task<> SlingStick::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  const auto canvas = Owner().GetComponentInParent<Canvas>(Search::IncludeInactive);
  if (canvas && canvas->renderMode == RenderMode::ScreenSpaceCamera) _camera = canvas->worldCamera;
  _touching = false;
  _baseRect = Owner().GetComponent<RectTransform>();
  for (const auto& graphic : {stickRoot, stickHead}) {
    if (graphic) graphic->Owner().SetActive(false);
  }
}

bool SlingStick::TakesInput() const {
  // Without a context there is no state to ask, and input is refused.
  const auto state = HasContext() ? Context().GetState<SlingStickState>() : nullptr;
  return state && !state->IsShotGuarded();
}

void SlingStick::BeginTouch(Vector2 position) {
  // A second press during a touch is ignored, so one touch raises one touch-down.
  if (_touching || !TakesInput()) return;
  _onTouchDown.Raise(position);
  _onDragging.Raise(position);
  _touching = true;
}

void SlingStick::Dragging(Vector2 position) {
  if (_touching && TakesInput()) _onDragging.Raise(position);
}

void SlingStick::EndTouch(Vector2 position) {
  if (!_touching || !TakesInput()) return;
  _onTouchUp.Raise(position);
  _touching = false;
}

}  // namespace Kesto::Brackle
