#include "framework/tasks/qn_fsm_state_machine.h"

namespace Quarn::Core {

template class QnStateMachine<int, AQnFSMState, QnFSMStateTransitionRequest>;

void AQnFSMState::OnDispose() {
  if (const auto list = std::exchange(mTransitionList, nullptr)) list->Dispose();
}

bool AQnFSMState::CanTransition() {
  // Both are copied, because a rule may replace the list or clear the request.
  const auto list = mTransitionList;
  return list && QnStateHelper::HasRequest(*this) && list->CanTransition(QnStateHelper::GetRequest(*this));
}

void AQnFSMState::AddTransition(std::shared_ptr<IQnFSMStateTransition> transition) {
  if (!mTransitionList) mTransitionList = std::make_shared<QnFSMTransitionList>(mEnableSortTransitions);
  mTransitionList->Add(std::move(transition));
}

}  // namespace Quarn::Core
