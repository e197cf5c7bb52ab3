#pragma once

#include "app/async/ks_unique_cancellation_token.h"
#include "app/ui/ks_proto_root_view.h"
#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace Kesto::UI {

/// `Idle` is shown and at rest. A view is `Invalid` until it is first active, shown or hidden.
enum class KsProtoViewState { Invalid, Idle, Showing, Hiding, Hidden };

/// Adds an animated show and hide to a kind of view. The newest request takes over: a transition that was running ends
/// quietly, without its end event. An error from a hook reaches the caller once the state and the guard are settled.
template <std::derived_from<KsProtoView> View>
class KsProtoTransitions : public View {
 public:
  KsProtoViewState State() const { return _state; }
  bool IsIdle() const { return _state == KsProtoViewState::Idle; }
  bool IsHidden() const { return _state == KsProtoViewState::Hidden; }

  Event<>& OnStartShowing() { return _onStartShowing; }
  Event<>& OnEndShowing() { return _onEndShowing; }
  Event<>& OnStartHiding() { return _onStartHiding; }
  Event<>& OnEndHiding() { return _onEndHiding; }

  /// Without clip, events or hooks.
  void ShowImmediate() { JumpTo(KsProtoViewState::Idle); }
  void HideImmediate() { JumpTo(KsProtoViewState::Hidden); }

  /// With `useGuard`, all touches are blocked until the transition has ended.
  Task<> ShowAsync(bool useGuard);
  /// A view that is not active is hidden immediately.
  Task<> HideAsync(bool useGuard);

  /// The same, unawaited.
  void Show(bool useGuard);
  void Hide(bool useGuard);

 protected:
  virtual void BeforeShowEvent() {}
  virtual Task<> AfterShowEvent() { return {}; }
  virtual Task<> BeforeHideEvent() { return {}; }
  virtual Task<> AfterHideEvent() { return {}; }

  /// Call on creation: a view that starts out active is at rest.
  void InitializeState();

  Handle<AnimationClip> showClip;
  Handle<AnimationClip> hideClip;

 private:
  virtual Handle<ClipPlayer> TransitionAnimation() = 0;
  /// Runs after every transition's change of state, before its event.
  virtual void OnStateChanged() {}

  void SetState(KsProtoViewState state);
  void JumpTo(KsProtoViewState state);
  Task<> PlayShow(CancellationToken token);
  Task<> PlayHide(CancellationToken token);
  Task<> Settle(Task<> transition, CancellationToken token, KsProtoViewState endState);

  Core::KsUniqueCancellationToken _uniqueToken;
  KsProtoViewState _state = KsProtoViewState::Invalid;
  Event<> _onStartShowing;
  Event<> _onEndShowing;
  Event<> _onStartHiding;
  Event<> _onEndHiding;
};

extern template class KsProtoTransitions<KsProtoView>;
extern template class KsProtoTransitions<KsProtoRootView>;

}  // namespace Kesto::UI
