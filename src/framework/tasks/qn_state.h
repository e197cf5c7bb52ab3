#pragma once

#include <concepts>
#include <utility>

#include "engine/core/disposable.h"

namespace Quarn::Core {

/// A request for a change of state. Requests are plain values; the default one is the empty request.
template <class TRequest, class TId>
concept IQnTransitionRequest = std::semiregular<TRequest> && requires(const TRequest& request) {
  { request.NextStateId } -> std::convertible_to<TId>;
  { request.NextUserData } -> std::convertible_to<Engine::DisposablePtr>;
};

/// What a state holds on behalf of its machine. Only the machine and `QnStateHelper` touch it.
template <class TRequest>
struct QnStateInternal {
  TRequest LatestRequest{};
  bool HasRequest = false;
};

/// A state of a `QnStateMachine`. `TState` is the implementing type.
template <class TState, class TRequest>
class IQnState {
 public:
  virtual ~IQnState() = default;

  virtual QnStateInternal<TRequest>& StateInternal() = 0;

  /// From the request with which the state was entered. The machine disposes it when the state is left.
  virtual Engine::DisposablePtr UserData() const = 0;
  virtual void SetUserData(Engine::DisposablePtr userData) = 0;

  /// The state is being registered.
  virtual void OnAwake() = 0;
  /// `prevModule` is null for the first state, and the state itself on a re-entry.
  virtual void OnEnter(TState* prevModule, bool reenter) = 0;
  /// Before the first begin step after an entry; not after a re-entry.
  virtual void OnStart() = 0;
  /// `nextModule` is null when the machine is disposed, or the target has been removed.
  virtual void OnExit(TState* nextModule) = 0;
  /// The state is being unregistered, or the machine disposed.
  virtual void OnDelete() = 0;
  virtual void OnBeginUpdate() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnEndUpdate() = 0;
  /// For the state's owner: the machine never calls it.
  virtual void OnDispose() = 0;
  /// Whether the state accepts its latest request.
  virtual bool CanTransition() = 0;
};

namespace QnStateHelper {

/// Replaces any earlier request.
template <class TState, class TRequest>
void RequestTransition(IQnState<TState, TRequest>& state, std::type_identity_t<TRequest> request) {
  state.StateInternal() = {std::move(request), true};
}

template <class TState, class TRequest>
bool HasRequest(IQnState<TState, TRequest>& state) {
  return state.StateInternal().HasRequest;
}

template <class TState, class TRequest>
TRequest GetRequest(IQnState<TState, TRequest>& state) {
  return state.StateInternal().LatestRequest;
}

template <class TState, class TRequest>
void ClearRequest(IQnState<TState, TRequest>& state) {
  state.StateInternal() = {};
}

template <class TState, class TRequest>
void DisposeUserData(IQnState<TState, TRequest>& state) {
  if (const Engine::DisposablePtr userData = state.UserData()) userData->Dispose();
  state.SetUserData(nullptr);
}

/// Does not dispose the data that it replaces.
template <class TState, class TRequest>
void SetUserData(IQnState<TState, TRequest>& state, Engine::DisposablePtr userData) {
  state.SetUserData(std::move(userData));
}

}  // namespace QnStateHelper

}  // namespace Quarn::Core
