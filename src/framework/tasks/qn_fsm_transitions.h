#pragma once

#include <functional>

#include "framework/tasks/qn_transition_list.h"

namespace Quarn::Core {

/// Asks for the state with the given id, and carries the data that the state is to be entered with.
struct QnFSMStateTransitionRequest {
  QnFSMStateTransitionRequest() = default;
  explicit QnFSMStateTransitionRequest(int nextStateId, Engine::DisposablePtr nextUserData = nullptr)
      : NextStateId(nextStateId), NextUserData(std::move(nextUserData)) {}

  int NextStateId = 0;
  Engine::DisposablePtr NextUserData;
};

/// A rule of an `AQnFSMState`. It only lets a request through: the target is always the request's own.
class IQnFSMStateTransition : public IQnTransition<QnFSMStateTransitionRequest> {};

using QnFSMTransitionList = QnTransitionList<int, IQnFSMStateTransition, QnFSMStateTransitionRequest>;

/// Accepts every request.
class QnFSMStateTransitionAlways final : public IQnFSMStateTransition {
 public:
  explicit QnFSMStateTransitionAlways(int judgeOrder) : _judgeOrder(judgeOrder) {}

  int JudgeOrder() const override { return _judgeOrder; }
  bool CanTransition(const QnFSMStateTransitionRequest&) override { return true; }
  void Dispose() override {}

 private:
  int _judgeOrder;
};

/// Accepts the requests for one state.
class QnFSMStateTransitionMatch final : public IQnFSMStateTransition {
 public:
  QnFSMStateTransitionMatch(int targetStateId, int judgeOrder)
      : _judgeOrder(judgeOrder), mTargetStateId(targetStateId) {}

  int JudgeOrder() const override { return _judgeOrder; }
  bool CanTransition(const QnFSMStateTransitionRequest& request) override {
    return request.NextStateId == mTargetStateId;
  }
  void Dispose() override {}

 private:
  int _judgeOrder;
  int mTargetStateId;
};

/// Accepts the requests for one state that also pass a check, which never sees those for other states. Once disposed it
/// accepts none.
class QnFSMStateTransitionWhere final : public IQnFSMStateTransition {
 public:
  using Checker = std::function<bool(const QnFSMStateTransitionRequest&)>;

  QnFSMStateTransitionWhere(int targetStateId, Checker checker, int judgeOrder);

  int JudgeOrder() const override { return _judgeOrder; }
  bool CanTransition(const QnFSMStateTransitionRequest& request) override;
  void Dispose() override { mChecker = nullptr; }

 private:
  int _judgeOrder;
  // Shared with a running check, which may dispose its own rule.
  std::shared_ptr<Checker> mChecker;
  int mTargetStateId;
};

}  // namespace Quarn::Core
