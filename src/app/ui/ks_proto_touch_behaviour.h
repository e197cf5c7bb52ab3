#pragma once

#include <memory>

#include "app/ui/ks_touch_lock.h"
#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer.h"

namespace Kesto::UI {

/// Turns the pointer into touch events, which it raises in its frame step. It holds the UI system's touch lock from the
/// press to the end of the touch, and ignores a press while another widget holds it.
class KsProtoTouchBehaviour : public Component, public IPointerHandler {
 public:
  /// In seconds of unscaled time: before the first long touch, and between repeated ones.
  static constexpr float DefaultStartLongTouchSpan = 0.3f;
  static constexpr float DefaultLongTouchSpan = 0.05f;

  static void Describe(TypeBuilder<KsProtoTouchBehaviour>& type);

  Event<>& OnTouchDown() { return _onTouchDown; }
  Event<>& OnTouchUpInside() { return _onTouchUpInside; }
  /// The pointer left, the program was paused or regained the focus, or `CancelTouch` was called. The touch does not
  /// resume.
  Event<>& OnTouchCancelled() { return _onTouchCancelled; }
  Event<>& OnLongTouch() { return _onLongTouch; }

  /// Whether the touch lock is free. Throws without a UI system.
  bool CanTouchHandling() const;

  void CancelTouch();
  /// Forgets the touch without any event, and ignores the pointer for the rest of the frame.
  void ResetTouchState();
  /// A tap made by code: a press now, and its release in the next frame.
  Task<> PressAsync();

  void OnPointerReleased(Vector2 position) override;
  void OnPointerPressed(Vector2 position) override;
  void OnPointerLeft() override { CancelTouch(); }

 protected:
  virtual float GetStartLongTouchSpan() const { return DefaultStartLongTouchSpan; }
  virtual float GetLongTouchSpan() const { return DefaultLongTouchSpan; }

 private:
  /// A trigger stands from the pointer's event to the next frame step.
  struct InputState {
    bool mDown = false;
    bool mDownTrigger = false;
    bool mUpTrigger = false;
    bool mCancel = false;
    bool mCancelTrigger = false;
  };

  void OnFrame() override;
  void OnLateFrame() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool isPaused) override;
  void OnDeactivated() override { ForgetTouch(); }
  void OnDestroyed() override { ForgetTouch(); }

  void EndTouch();
  void CountDownToLongTouch();
  void ForgetTouch();
  void ReleaseLock();

  /// Whether the long touch repeats while the press is held.
  bool repeat = false;
  InputState mInputState;
  bool mRecieveReset = false;
  float mRestPressTime = 0;
  bool mLongTapCalledOnce = false;
  std::shared_ptr<KsTouchLock> _touchLock;
  Event<> _onTouchDown;
  Event<> _onTouchUpInside;
  Event<> _onTouchCancelled;
  Event<> _onLongTouch;
};

}  // namespace Kesto::UI
