/*
 * Builds and evaluates the rule that combines a target id with a caller's check.
 */
#include "framework/tasks/qn_fsm_transitions.h"

namespace Quarn::Core {

QnFSMStateTransitionWhere::QnFSMStateTransitionWhere(int targetStateId, Checker checker, int judgeOrder)
    : _judgeOrder(judgeOrder), mChecker(std::make_shared<Checker>(std::move(checker))), mTargetStateId(targetStateId) {
  // The shared pointer is set by now, so the test looks at the function inside it.
  if (!*mChecker) throw Engine::ArgumentNullError("The transition needs a checker.");
}

bool QnFSMStateTransitionWhere::CanTransition(const QnFSMStateTransitionRequest& request) {
  const auto checker = mChecker;
  return request.NextStateId == mTargetStateId && checker && (*checker)(request);
}

}  // namespace Quarn::Core
