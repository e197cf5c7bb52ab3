#pragma once

#include "framework/tasks/qn_fsm_transitions.h"
#include "framework/tasks/qn_state_machine.h"

// QnFSMStateMachine machine(/*isUseReenter=*/false, /*isManually=*/false);
// idle->AddTransition(std::make_shared<QnFSMStateTransitionMatch>(Walk, 0));
// machine.Add(Idle, idle);
// machine.Add(Walk, walk);
// machine.ForceTransition(QnFSMStateTransitionRequest(Idle));
namespace Quarn::Core {

/// A state that declares by rules where it may go. One without rules refuses every request.
class AQnFSMState : public IQnState<AQnFSMState, QnFSMStateTransitionRequest> {
 public:
  QnStateInternal<QnFSMStateTransitionRequest>& StateInternal() override { return mStateInternal; }
  Engine::DisposablePtr UserData() const override { return _userData; }
  void SetUserData(Engine::DisposablePtr userData) override { _userData = std::move(userData); }

  /// Disposes the rules, and drops them.
  void OnDispose() override;
  bool CanTransition() override;

  void AddTransition(std::shared_ptr<IQnFSMStateTransition> transition);
  /// The list that it replaces is not disposed.
  void SetTransitionList(std::shared_ptr<QnFSMTransitionList> transitionList) {
    mTransitionList = std::move(transitionList);
  }

 protected:
  /// With `enableSortTransitions`, the rules given to `AddTransition` are asked by their judge order.
  explicit AQnFSMState(bool enableSortTransitions) : mEnableSortTransitions(enableSortTransitions) {}

 private:
  QnStateInternal<QnFSMStateTransitionRequest> mStateInternal;
  std::shared_ptr<QnFSMTransitionList> mTransitionList;
  bool mEnableSortTransitions;
  Engine::DisposablePtr _userData;
};

extern template class QnStateMachine<int, AQnFSMState, QnFSMStateTransitionRequest>;

/// The state machine with integer ids and rule-based states.
class QnFSMStateMachine final : public QnStateMachine<int, AQnFSMState, QnFSMStateTransitionRequest> {
 public:
  static constexpr int InvalidId = -1;

  QnFSMStateMachine(bool isUseReenter, bool isManually) : QnStateMachine(InvalidId, isUseReenter, isManually) {}
};

}  // namespace Quarn::Core
