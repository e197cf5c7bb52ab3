/*
 * Pointer callbacks only record triggers in mInputState; OnFrame raises them as events, in the
 * order down, long, up, cancelled, and then clears them. The touch lock is taken at the press and
 * given back at the end of the frame step that finds the press over, so it is still held while the
 * up or cancel handlers run. A reset or a deactivation drops both state and lock at once.
 */
#include "app/ui/ks_proto_touch_behaviour.h"

#include "app/ui/ks_ui_system.h"
#include "engine/core/clock.h"
#include "engine/tasks/waits.h"

namespace Kesto::UI {

void KsProtoTouchBehaviour::Describe(TypeBuilder<KsProtoTouchBehaviour>& type) {
  type.Base<Component>().Field("repeat", &KsProtoTouchBehaviour::repeat);
}

bool KsProtoTouchBehaviour::CanTouchHandling() const { return !Require(KsUI::TouchLock()).IsTouchLocking(); }

void KsProtoTouchBehaviour::OnPointerPressed(Vector2) {
  if (mRecieveReset || !CanTouchHandling()) return;
  _touchLock = KsUI::TouchLock()->Get();
  mInputState.mDownTrigger = !mInputState.mDown;
  mInputState.mDown = true;
  mInputState.mCancel = false;
}

void KsProtoTouchBehaviour::OnPointerReleased(Vector2) { EndTouch(); }

void KsProtoTouchBehaviour::EndTouch() {
  if (mRecieveReset || !mInputState.mDown) return;
  mInputState.mUpTrigger = true;
  mInputState.mCancel = false;
  mInputState.mDown = false;
}

void KsProtoTouchBehaviour::CancelTouch() {
  if (mRecieveReset || !mInputState.mDown) return;
  mInputState.mCancelTrigger = !mInputState.mCancel;
  mInputState.mCancel = true;
  mInputState.mDown = false;
}

void KsProtoTouchBehaviour::ResetTouchState() {
  ForgetTouch();
  mRecieveReset = true;
}

Task<> KsProtoTouchBehaviour::PressAsync() {
  if (!IsActiveAndEnabled()) co_return;
  OnPointerPressed({});
  co_await NextFrame();
  // EndTouch checks mDown, so a press that was cancelled or reset meanwhile does not end as a tap.
  EndTouch();
}

void KsProtoTouchBehaviour::OnFrame() {
  // A handler that throws must not leave the lock taken: no widget could be touched again.
  const ScopeExit finish([this] {
    mInputState.mDownTrigger = mInputState.mUpTrigger = mInputState.mCancelTrigger = false;
    if (!mInputState.mDown) ReleaseLock();
  });

  // A press and release between two frames leave both triggers set and mDown false: down and up
  // are raised in this one step, without a long touch.
  if (mInputState.mDownTrigger) {
    mRestPressTime = GetStartLongTouchSpan();
    mLongTapCalledOnce = false;
    _onTouchDown.Raise();
  }
  if (mInputState.mDown && (repeat || !mLongTapCalledOnce)) CountDownToLongTouch();
  if (mInputState.mUpTrigger && !mInputState.mCancel) _onTouchUpInside.Raise();
  if (mInputState.mCancelTrigger) _onTouchCancelled.Raise();
}

void KsProtoTouchBehaviour::CountDownToLongTouch() {
  // The frame of the press does not count. With a span of 0.3 and frames of 0.16 seconds the rest
  // goes 0.3, 0.14, -0.02: the long touch comes two frames after the press.
  if (!mInputState.mDownTrigger) mRestPressTime -= Clock::UnscaledDeltaTime();
  if (mRestPressTime > 0) return;
  mRestPressTime = GetLongTouchSpan();
  mLongTapCalledOnce = true;
  _onLongTouch.Raise();
}

void KsProtoTouchBehaviour::OnLateFrame() {
  if (std::exchange(mRecieveReset, false)) mInputState = {};
}

void KsProtoTouchBehaviour::OnFocusChanged(bool hasFocus) {
  if (hasFocus) CancelTouch();
}

void KsProtoTouchBehaviour::OnPauseChanged(bool isPaused) {
  if (isPaused) CancelTouch();
}

void KsProtoTouchBehaviour::ForgetTouch() {
  mInputState = {};
  ReleaseLock();
}

void KsProtoTouchBehaviour::ReleaseLock() {
  if (_touchLock) std::exchange(_touchLock, nullptr)->Dispose();
}

}  // namespace Kesto::UI
