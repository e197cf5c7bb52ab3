/*
 * Runs a show or hide as a cancellable transition. Each animated request takes a token from
 * _uniqueToken, PlayShow or PlayHide does the steps, and Settle awaits them and sets the end state
 * only if that token still stands. An immediate show or hide cancels the running token and jumps
 * straight to its state. A guard is held by ShowAsync or HideAsync itself, so it outlasts the end
 * event.
 */
#include "app/ui/ks_proto_transitions.h"

#include "app/async/ks_async.h"
#include "app/ui/ks_animation_util.h"

namespace Kesto::UI {

template <std::derived_from<KsProtoView> View>
Task<> KsProtoTransitions<View>::ShowAsync(bool useGuard) {
  const auto guard = DisposeOnExit(this->Guard(useGuard));
  const CancellationToken token = _uniqueToken.Create();
  this->Owner().SetActive(true);
  // A callback of the activation may have made a newer request.
  if (token.IsCancellationRequested()) co_return;
  co_await Settle(PlayShow(token), token, KsProtoViewState::Idle);
}

template <std::derived_from<KsProtoView> View>
Task<> KsProtoTransitions<View>::HideAsync(bool useGuard) {
  // An inactive parent is enough to come here. The view's own object is still switched off, so it
  // does not reappear with the parent.
  if (!this->Owner().IsActiveInHierarchy()) co_return HideImmediate();
  const auto guard = DisposeOnExit(this->Guard(useGuard));
  const CancellationToken token = _uniqueToken.Create();
  co_await Settle(PlayHide(token), token, KsProtoViewState::Hidden);
}

template <std::derived_from<KsProtoView> View>
void KsProtoTransitions<View>::Show(bool useGuard) {
  Core::KsAsync::StartAsync([&] { return ShowAsync(useGuard); });
}

template <std::derived_from<KsProtoView> View>
void KsProtoTransitions<View>::Hide(bool useGuard) {
  Core::KsAsync::StartAsync([&] { return HideAsync(useGuard); });
}

template <std::derived_from<KsProtoView> View>
void KsProtoTransitions<View>::InitializeState() {
  // Creation may come after a state was already set, for instance by HideImmediate on a view that
  // was never active; that state is kept.
  if (_state == KsProtoViewState::Invalid) _state = KsProtoViewState::Idle;
}

template <std::derived_from<KsProtoView> View>
void KsProtoTransitions<View>::SetState(KsProtoViewState state) {
  _state = state;
  OnStateChanged();
}

template <std::derived_from<KsProtoView> View>
void KsProtoTransitions<View>::JumpTo(KsProtoViewState state) {
  // Cancelled first, so that the Settle of a running transition cannot overwrite the state set
  // below or raise its end event.
  _uniqueToken.Cancel();
  this->Owner().SetActive(state == KsProtoViewState::Idle);
  SetState(state);
}

// Handlers and hooks are not given the token, and a newer request may come during any of them: it is checked before
// each step that would undo that request's work.

template <std::derived_from<KsProtoView> View>
Task<> KsProtoTransitions<View>::PlayShow(CancellationToken token) {
  SetState(KsProtoViewState::Showing);
  _onStartShowing.Raise();
  BeforeShowEvent();
  token.ThrowIfCancellationRequested();
  co_await KsAnimationUtil::PlayAsync(TransitionAnimation(), showClip, token);
  co_await AfterShowEvent();
}

template <std::derived_from<KsProtoView> View>
Task<> KsProtoTransitions<View>::PlayHide(CancellationToken token) {
  SetState(KsProtoViewState::Hiding);
  _onStartHiding.Raise();
  co_await BeforeHideEvent();
  token.ThrowIfCancellationRequested();
  co_await KsAnimationUtil::PlayAsync(TransitionAnimation(), hideClip, token);
  co_await AfterHideEvent();
  // A show requested during the hook has already activated the object; going on would switch it
  // off again.
  token.ThrowIfCancellationRequested();
  if (this->IsAlive()) this->Owner().SetActive(false);
}

template <std::derived_from<KsProtoView> View>
Task<> KsProtoTransitions<View>::Settle(Task<> transition, CancellationToken token, KsProtoViewState endState) {
  std::exception_ptr error;
  try {
    co_await transition;
  } catch (...) {
    // A cancellation only means that it was taken over, or ended with its view or its scene.
    if (!IsCancellation(std::current_exception())) error = std::current_exception();
  }
  // Also reached after a failed hook: the end state is set and the end event raised before the
  // error is thrown on. A transition that was taken over leaves both to the newer request.
  if (!token.IsCancellationRequested()) {
    SetState(endState);
    (endState == KsProtoViewState::Idle ? _onEndShowing : _onEndHiding).Raise();
  }
  if (error) std::rethrow_exception(error);
}

// The member bodies are visible only here, so a further kind of view needs its own line here and
// an extern one in the header.
template class KsProtoTransitions<KsProtoView>;
template class KsProtoTransitions<KsProtoRootView>;

}  // namespace Kesto::UI
