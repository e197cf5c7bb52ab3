#pragma once

#include "framework/tasks/qn_state.h"
#include "framework/tasks/qn_switchable_task_list.h"

namespace Quarn::Core {

/// Runs one state at a time through the three steps that the owner calls every frame. A request is filed with the
/// current state, judged by it at the end of the frame, and carried out at the beginning of the next. The first state
/// is entered with `ForceTransition`. A manual machine leaves judging, exiting and entering to its owner.
///
/// A request's user data goes to the state that is entered, and is disposed when that is left. The data of a request
/// that is dropped, refused or replaced stays the caller's.
template <class TId, class TState, IQnTransitionRequest<TId> TRequest>
class QnStateMachine : public AQnSwitchableTaskList<TId, TState> {
 public:
  QnStateMachine(TId invalidId, bool isUseReenter, bool isManually)
      : AQnSwitchableTaskList<TId, TState>(std::move(invalidId), isUseReenter), mIsManually(isManually) {
    static_assert(std::derived_from<TState, IQnState<TState, TRequest>>);
  }

  std::shared_ptr<TState> CurrentState() const { return this->CurrentTask(); }
  const TId& CurrentStateId() const { return this->CurrentTaskId(); }
  std::shared_ptr<TState> PrevState() const { return this->PrevTask(); }
  const TId& PrevStateId() const { return this->PrevTaskId(); }

  void OnBeginUpdate() {
    if (!mIsManually && this->CanExitTask()) {
      Exit();
      this->EnterTask();
    }
    mUpdateLoopEnabled = this->BeginUpdateProcess();
    if (const auto state = StateToUpdate()) state->OnBeginUpdate();
  }

  void OnUpdate() {
    if (const auto state = StateToUpdate()) state->OnUpdate();
  }

  void OnEndUpdate() {
    if (const auto state = StateToUpdate()) state->OnEndUpdate();
    if (!mIsManually) Judge();
  }

  /// Always true, even when there is no current state and the request is dropped.
  bool RequestTransition(TRequest request) {
    if (const auto state = this->RunningTask()) QnStateHelper::RequestTransition(*state, std::move(request));
    return true;
  }

  /// Schedules a change that the current state is not asked about, and that only another forced one can replace. False
  /// for an id without a state.
  bool ForceTransition(TRequest request) {
    if (!Schedule(request, true)) return false;
    if (const auto state = this->RunningTask()) QnStateHelper::ClearRequest(*state);
    return true;
  }

  // The steps of a manual machine. An automatic one answers false and does nothing.

  /// Schedules or drops the current state's request, and tells whether it was scheduled.
  bool JudgeTransition() { return mIsManually && Judge(); }
  bool CanExitState() const { return mIsManually && this->CanExitTask(); }
  void ExitState() {
    if (mIsManually) Exit();
  }
  bool CanEnterState() const { return mIsManually && this->CanEnterTask(); }
  void EnterState() {
    if (mIsManually) this->EnterTask();
  }

 protected:
  void OnAddTask(const TId&, TState& state) override { state.OnAwake(); }
  void OnPreEnterTask(TState&, TState*) override {}
  void OnEnterTask(TState& state, TState* prevState) override { state.OnEnter(prevState, false); }
  void OnReenterTask(TState& state) override { state.OnEnter(&state, true); }
  void OnStartTask(TState& state) override { state.OnStart(); }
  void OnResetTask(TState&) override {}

  // A request must not outlast the visit in which it was filed, or it would fire on a later one.

  void OnExitTask(TState& state, TState* nextState) override {
    state.OnExit(nextState);
    QnStateHelper::ClearRequest(state);
  }

  void OnRemoveTask(TState& state) override {
    if (!this->RunningTask()) mUpdateLoopEnabled = false;
    state.OnDelete();
    QnStateHelper::ClearRequest(state);
  }

 private:
  std::shared_ptr<TState> StateToUpdate() const { return mUpdateLoopEnabled ? this->RunningTask() : nullptr; }

  bool Schedule(const TRequest& request, bool writeProtect) {
    if (!this->Switch(request.NextStateId, writeProtect)) return false;
    mNextStateUserData = request.NextUserData;
    return true;
  }

  bool Judge() {
    const auto state = this->RunningTask();
    if (!state || !QnStateHelper::HasRequest(*state)) return false;
    const TRequest request = QnStateHelper::GetRequest(*state);
    const bool isScheduled = !this->HasNextStateWriteProtect() && state->CanTransition() && Schedule(request, false);
    QnStateHelper::ClearRequest(*state);
    return isScheduled;
  }

  void Exit() {
    // Taken first: the state that is left may force another change, with data of its own.
    Engine::DisposablePtr userData = std::exchange(mNextStateUserData, nullptr);
    const auto left = this->RunningTask();
    this->ExitTask();
    if (left && !(this->IsReentering() && left->UserData() == userData)) QnStateHelper::DisposeUserData(*left);
    if (const auto entered = this->RunningTask()) QnStateHelper::SetUserData(*entered, std::move(userData));
  }

  bool mUpdateLoopEnabled = false;
  const bool mIsManually;
  Engine::DisposablePtr mNextStateUserData;
};

}  // namespace Quarn::Core
