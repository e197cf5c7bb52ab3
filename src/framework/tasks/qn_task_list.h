#pragma once

#include "framework/tasks/queued_task_list.h"

namespace Quarn::Core {

/// A task list that names its tasks by reference. `Add` and `Remove` only queue the change, and tell the task that it
/// is coming; a refusal is false.
template <class TTask>
class AQnTaskList : public Detail::QueuedTaskList<TTask> {
 public:
  using TaskPtr = std::shared_ptr<TTask>;

  /// Takes a new task, or one of its own that is pending removal. If that one is still active it keeps its place, and
  /// is told of its addition once more.
  virtual bool Add(TaskPtr task) {
    if (this->IsDisposed() || !this->CanAdd(Engine::Require(task))) return false;
    if (task->TaskState() == QnTaskState::PreRemoved && !this->Holds(task)) return false;
    this->QueueAdd(task);
    this->OnPreAddTask(*task);
    return true;
  }

  virtual bool Remove(TaskPtr task) {
    if (this->IsDisposed() || !this->CanRemove(Engine::Require(task)) || !this->Holds(task)) return false;
    this->MarkForRemoval(task);
    this->QueueRemoval(task);
    this->OnPreRemoveTask(*task);
    return true;
  }

 protected:
  /// At most `limit` tasks stay active; 0 or less means any number.
  explicit AQnTaskList(int limit) : Detail::QueuedTaskList<TTask>(limit) {}

  void RequestRemoval(const TaskPtr& task) final { Remove(task); }
};

}  // namespace Quarn::Core
