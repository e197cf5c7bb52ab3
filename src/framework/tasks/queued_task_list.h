#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "framework/collections/qn_linked_list.h"
#include "framework/events/qn_event.h"
#include "framework/tasks/qn_task.h"
#include "framework/tasks/snapshot.h"

namespace Quarn::Core::Detail {

/// What the two task lists have in common: a set of tasks whose changes wait in queues until the subclass, when its
/// frame begins, runs `RemoveProcess`, `AddProcess`, `TrimProcess` and `RemakeProcess`.
///
/// The list shares the ownership of its tasks. Any hook or handler may add, remove or dispose. If one throws, its task
/// still counts as processed, and the rest of the queue waits for the next pass.
template <class TTask>
class QueuedTaskList : public Engine::IDisposable {
 public:
  using TaskPtr = std::shared_ptr<TTask>;

  /// Raised after `OnAddTask`.
  QnEvent<TaskPtr> OnAdd;
  /// Raised before `OnRemoveTask`, also for a task that never became active.
  QnEvent<TaskPtr> OnRemove;

  /// Runs both removal hooks for the active tasks, then for those queued for adding. No task changes its state and no
  /// event is raised. From then on the list refuses everything.
  void Dispose() override {
    if (std::exchange(_isDisposed, true)) return;
    std::vector<TaskPtr> tasks = mActives.ToArray();
    std::ranges::copy_if(mAdds, std::back_inserter(tasks), [this](const TaskPtr& task) { return IsWaiting(task); });
    const Engine::ScopeExit release([&] {
      mActives.Clear();
      mAdds.clear();
      mRemoves.clear();
      ReleaseTasks(tasks);
    });
    for (const TaskPtr& task : tasks) {
      // A task whose removal is what disposes the list gets its last hook from that removal.
      if (task->TaskState() == QnTaskState::Removed) continue;
      OnPreRemoveTask(*task);
      OnRemoveTask(*task);
    }
  }

  /// Walks the tasks that are now queued for adding, then those that are now active.
  auto begin() const {
    std::vector<TaskPtr> tasks;
    std::ranges::copy_if(mAdds, std::back_inserter(tasks), [this](const TaskPtr& task) { return IsWaiting(task); });
    std::ranges::copy(mActives, std::back_inserter(tasks));
    return Snapshot(std::move(tasks)).begin();
  }
  std::default_sentinel_t end() const { return {}; }

 protected:
  /// A limit of 0 or less means none.
  explicit QueuedTaskList(int limit) : mLimit(limit) {
    static_assert(std::derived_from<TTask, IQnTask> && std::derived_from<TTask, IQnLinkedListNode<TTask>>);
  }

  virtual void OnPreAddTask(TTask& task) = 0;
  virtual void OnAddTask(TTask& task) = 0;
  virtual void OnPreRemoveTask(TTask& task) = 0;
  virtual void OnRemoveTask(TTask& task) = 0;
  /// The set of active tasks has changed.
  virtual void OnRemakeTask() = 0;

  /// Calls the list's own `Remove`, in whichever way that names a task.
  virtual void RequestRemoval(const TaskPtr& task) = 0;
  /// The last step of `Dispose`, with the tasks that the list held.
  virtual void ReleaseTasks(const std::vector<TaskPtr>& /*tasks*/) {}

  /// The oldest first.
  const QnLinkedList<TTask>& Actives() const { return mActives; }
  bool IsDisposed() const { return _isDisposed; }

  static bool CanAdd(const TTask& task) { return QnTaskStateHelper::CanAdd(task.TaskState()); }
  static bool CanRemove(const TTask& task) { return QnTaskStateHelper::CanRemove(task.TaskState()); }

  /// Whether the task is active or queued here, and not in some other list.
  bool Holds(const TaskPtr& task) const {
    return mActives.Contains(task) || std::ranges::count(mAdds, task) > 0 || std::ranges::count(mRemoves, task) > 0;
  }

  /// Queues the task for adding, in place of a pending removal.
  void QueueAdd(const TaskPtr& task) {
    if (task->TaskState() == QnTaskState::PreRemoved) Withdraw(mRemoves, task);
    task->SetTaskState(QnTaskState::PreAdded);
    mAdds.push_back(task);
  }

  /// Marks the task as pending removal, in place of a pending addition. `QueueRemoval` must follow.
  void MarkForRemoval(const TaskPtr& task) {
    if (task->TaskState() == QnTaskState::PreAdded) Withdraw(mAdds, task);
    task->SetTaskState(QnTaskState::PreRemoved);
  }

  void QueueRemoval(const TaskPtr& task) {
    if (!_isDisposed) mRemoves.push_back(task);
  }

  void RemoveProcess() {
    Drain(mRemoves, [this](const TaskPtr& task) {
      const Engine::ScopeExit unlink([&] { mActives.Remove(task); });
      task->SetTaskState(QnTaskState::Removed);
      OnRemove.Invoke(task);
      OnRemoveTask(*task);
    });
  }

  void AddProcess() {
    Drain(mAdds, [this](const TaskPtr& task) {
      const Engine::ScopeExit link([&] {
        // One whose removal was called off has never left.
        if (!_isDisposed && !SingleLinks<TTask>::IsLinked(*task)) mActives.AddLast(task);
      });
      task->SetTaskState(QnTaskState::Added);
      OnAddTask(*task);
      if (!_isDisposed) OnAdd.Invoke(task);
    });
  }

  /// Removes the oldest tasks above the limit, at once.
  void TrimProcess() {
    int excess = mLimit > 0 ? mActives.Count() - mLimit : 0;
    if (excess <= 0) return;
    for (const TaskPtr& task : mActives) {
      RequestRemoval(task);
      if (--excess == 0) break;
    }
    RemoveProcess();
  }

  void RemakeProcess() {
    if (!mDirty || _isDisposed) return;
    OnRemakeTask();
    mDirty = false;
  }

 private:
  /// Processes the queue, which may grow, shrink or be cleared meanwhile. A finished entry is null until the walk ends.
  template <class Process>
  void Drain(std::vector<TaskPtr>& queue, Process process) {
    const Engine::ScopeExit sweep([&] { std::erase(queue, nullptr); });
    for (size_t i = 0; i < queue.size(); ++i) {
      const Engine::ScopeExit finish([&] {
        if (i < queue.size()) queue[i] = nullptr;
      });
      mDirty = true;
      process(TaskPtr(queue[i]));
    }
  }

  /// From the back, because an earlier entry for the same task is the one that is being processed.
  static void Withdraw(std::vector<TaskPtr>& queue, const TaskPtr& task) {
    const auto found = std::find(queue.rbegin(), queue.rend(), task);
    if (found != queue.rend()) queue.erase(std::prev(found.base()));
  }

  /// For an entry of the add queue: neither finished, nor active from an earlier addition.
  bool IsWaiting(const TaskPtr& task) const { return task && !mActives.Contains(task); }

  QnLinkedList<TTask> mActives;
  std::vector<TaskPtr> mAdds;
  std::vector<TaskPtr> mRemoves;
  const int mLimit;
  bool mDirty = false;
  bool _isDisposed = false;
};

}  // namespace Quarn::Core::Detail
