#pragma once

#include "framework/entities/qn_handle_manager.h"
#include "framework/tasks/queued_task_list.h"

namespace Quarn::Core {

/// A task list that gives each task a handle, by which it is found and removed. `Add` and `Remove` only queue the
/// change, and tell the task that it is coming.
template <class TTask>
class AQnHandleManagedTaskList : public Detail::QueuedTaskList<TTask> {
 public:
  using TaskPtr = std::shared_ptr<TTask>;
  using HandleManager = QnHandleManager<TTask>;

  /// The invalid handle unless the task is new and a slot is free.
  virtual QnHandle Add(TaskPtr task) {
    if (this->IsDisposed() || Engine::Require(task).TaskState() != QnTaskState::New) return QnHandle::Invalid;
    if (!mHandleManager->Issue(task).IsValid()) return QnHandle::Invalid;
    this->QueueAdd(task);
    this->OnPreAddTask(*task);
    return task->ThisHandle();
  }

  /// The handle goes stale at once, although the task stays active until the next pass. False for the task of another
  /// list that shares the manager.
  virtual bool Remove(QnHandle handle) {
    const TaskPtr task = Get(handle);
    if (this->IsDisposed() || !task || !this->CanRemove(*task) || !this->Holds(task)) return false;
    this->MarkForRemoval(task);
    // The hook still sees the handle, and may throw or dispose the list.
    const Engine::ScopeExit finish([&, manager = mHandleManager] {
      this->QueueRemoval(task);
      manager->Return(task);
    });
    this->OnPreRemoveTask(*task);
    return true;
  }

  /// Null for a stale or invalid handle, for a task that is not a `T`, and once the list is disposed.
  template <class T = TTask>
  std::shared_ptr<T> Get(QnHandle handle) const {
    return mHandleManager ? std::dynamic_pointer_cast<T>(mHandleManager->Get(handle)) : nullptr;
  }

 protected:
  /// With a handle manager of its own, of `maxTaskNum` slots. At most `limit` tasks stay active; 0 or less means any
  /// number.
  AQnHandleManagedTaskList(uint16_t type, int maxTaskNum, int limit)
      : AQnHandleManagedTaskList(std::make_shared<HandleManager>(type, maxTaskNum), limit) {
    _ownsHandleManager = true;
  }

  /// Several lists may share the manager. Disposing one gives its own handles back, and leaves the others' alone.
  AQnHandleManagedTaskList(std::shared_ptr<HandleManager> handleManager, int limit)
      : Detail::QueuedTaskList<TTask>(limit), mHandleManager(std::move(handleManager)) {
    if (!mHandleManager) throw Engine::ArgumentNullError("The list needs a handle manager.");
  }

  void RequestRemoval(const TaskPtr& task) final { Remove(task->ThisHandle()); }

 private:
  void ReleaseTasks(const std::vector<TaskPtr>& tasks) final {
    const auto manager = std::exchange(mHandleManager, nullptr);
    if (_ownsHandleManager) return manager->Dispose();
    for (const TaskPtr& task : tasks) manager->Return(task);
  }

  std::shared_ptr<HandleManager> mHandleManager;
  bool _ownsHandleManager = false;
};

}  // namespace Quarn::Core
