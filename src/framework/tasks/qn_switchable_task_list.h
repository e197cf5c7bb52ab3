#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "framework/tasks/snapshot.h"

namespace Quarn::Core {

/// Tasks registered under ids, of which one at a time is current. `Switch` only asks for a change; the subclass carries
/// it out, with `ExitTask` and then `EnterTask`, at a point of the frame that it chooses.
///
/// The list shares the ownership of its tasks, and walks them in the order they were registered. Any hook may add,
/// remove, switch or dispose.
template <std::equality_comparable TId, class TTask>
class AQnSwitchableTaskList : public Engine::IDisposable {
 public:
  using TaskPtr = std::shared_ptr<TTask>;

  AQnSwitchableTaskList(const AQnSwitchableTaskList&) = delete;
  AQnSwitchableTaskList& operator=(const AQnSwitchableTaskList&) = delete;

  /// Exits the current task and removes all. From then on the list refuses everything.
  void Dispose() override {
    if (std::exchange(_isDisposed, true)) return;
    if (const TaskPtr current = mCurrentTask; current && !_isExiting) OnExitTask(*current, nullptr);
    for (const auto& [id, task] : mTasks) NotifyRemoval(*task);
    mTasks.clear();
  }

  /// False if the id is invalid or taken.
  virtual bool Add(TId id, TaskPtr task) {
    if (!CanRegister(id)) return false;
    OnAddTask(id, Engine::Require(task));
    if (!CanRegister(id)) {
      // The hook itself has taken the id, or disposed the list.
      OnRemoveTask(*task);
      return false;
    }
    mTasks.emplace_back(std::move(id), std::move(task));
    return true;
  }

  /// False only for the invalid id: it is not checked that `task` is what the id stands for. A current task is not
  /// exited, and a pending change stays pending.
  virtual bool Remove(TId id, TaskPtr task) {
    if (_isDisposed || !IsValidId(id)) return false;
    TTask& removed = Engine::Require(task);
    if (task == mCurrentTask) {
      mCurrentTask = nullptr;
      mCurrentTaskId = InvalidId;
      mIsCurrentStateChanged = false;
      mIsReenter = false;
    }
    if (task == mPrevTask) {
      mPrevTask = nullptr;
      mPrevTaskId = InvalidId;
    }
    NotifyRemoval(removed);
    if (!_isDisposed) std::erase_if(mTasks, [&](const Entry& entry) { return CompareId(entry.first, id); });
    return true;
  }

  /// Null if there is no task under the id, or it is not a `T`.
  template <class T = TTask>
  std::shared_ptr<T> Get(const TId& id) const {
    const auto found = std::ranges::find(mTasks, id, &Entry::first);
    return found == mTasks.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }

  void Reset() {
    for (const auto& [id, task] : std::vector(mTasks)) {
      if (Get(id) == task) OnResetTask(*task);
    }
  }

  bool HasNextStateWriteProtect() const { return mNextStateWriteProtect; }

  /// Walks the tasks that are registered now.
  auto begin() const {
    std::vector<TaskPtr> tasks;
    tasks.reserve(mTasks.size());
    for (const auto& [id, task] : mTasks) tasks.push_back(task);
    return Snapshot(std::move(tasks)).begin();
  }
  std::default_sentinel_t end() const { return {}; }

 protected:
  using Entry = std::pair<TId, TaskPtr>;

  /// With `isUseReenter`, a change to the current id re-enters its task instead of exiting and entering it.
  AQnSwitchableTaskList(TId invalidId, bool isUseReenter)
      : InvalidId(std::move(invalidId)), mIsUseReenter(isUseReenter) {}

  /// Runs before the task is registered.
  virtual void OnAddTask(const TId& id, TTask& task) = 0;
  virtual void OnRemoveTask(TTask& task) = 0;
  virtual void OnPreEnterTask(TTask& nextTask, TTask* prevTask) = 0;
  virtual void OnEnterTask(TTask& task, TTask* prevTask) = 0;
  virtual void OnReenterTask(TTask& task) = 0;
  virtual void OnStartTask(TTask& task) = 0;
  virtual void OnExitTask(TTask& task, TTask* nextTask) = 0;
  virtual void OnResetTask(TTask& taskReset) = 0;

  TaskPtr CurrentTask() const { return mCurrentTask; }
  const TId& CurrentTaskId() const { return mCurrentTaskId; }
  TaskPtr PrevTask() const { return mPrevTask; }
  const TId& PrevTaskId() const { return mPrevTaskId; }
  const std::vector<Entry>& Tasks() const { return mTasks; }

  /// The current task, as long as it may be called: a disposed list remembers one that it has removed.
  TaskPtr RunningTask() const { return _isDisposed ? nullptr : mCurrentTask; }
  /// Between the exit step and the enter step of a re-entry.
  bool IsReentering() const { return mIsReenter; }

  bool IsValidId(const TId& id) const { return !CompareId(InvalidId, id); }
  static bool CompareId(const TId& a, const TId& b) { return a == b; }

  bool CanSwitch(const TId& id) const { return IsRegistered(id) && !mNextStateWriteProtect; }

  /// The last accepted request wins, but only a write-protected one replaces another that is.
  bool Switch(const TId& id, bool writeProtect) {
    if (!(writeProtect ? IsRegistered(id) : CanSwitch(id))) return false;
    mNextTaskId = id;
    mNextStateWriteProtect = writeProtect;
    return true;
  }

  bool CanExitTask() const { return !_isDisposed && IsValidId(mNextTaskId); }

  /// Consumes the pending change. Afterwards its target is current, or no task if the target has been removed.
  void ExitTask() {
    if (_isDisposed) return;
    const TId nextId = std::exchange(mNextTaskId, InvalidId);
    mNextStateWriteProtect = false;
    mIsReenter = mIsUseReenter && mCurrentTask && CompareId(mCurrentTaskId, nextId);
    if (mIsReenter) return;

    if (const TaskPtr old = mCurrentTask) {
      _isExiting = true;
      const Engine::ScopeExit done([this] { _isExiting = false; });
      OnExitTask(*old, Get(nextId).get());
    }
    if (_isDisposed) return;
    // Both are looked up again, because the hook may have removed either.
    mPrevTask = std::exchange(mCurrentTask, Get(nextId));
    mPrevTaskId = std::exchange(mCurrentTaskId, nextId);
  }

  bool CanEnterTask() const { return true; }

  void EnterTask() {
    const TaskPtr current = RunningTask();
    if (!current) return;
    if (std::exchange(mIsReenter, false)) {
      mPrevTask = current;
      mPrevTaskId = mCurrentTaskId;
      return OnReenterTask(*current);
    }
    OnPreEnterTask(*current, PrevTask().get());
    if (RunningTask() != current) return;
    OnEnterTask(*current, PrevTask().get());
    if (RunningTask() == current) mIsCurrentStateChanged = true;
  }

  /// Starts a task that has just been entered, and tells whether there is one to update in this frame.
  bool BeginUpdateProcess() {
    if (const TaskPtr current = RunningTask(); current && mIsCurrentStateChanged) {
      OnStartTask(*current);
      mIsCurrentStateChanged = false;
    }
    return RunningTask() != nullptr;
  }

  /// The id that means no task.
  const TId InvalidId;

 private:
  bool IsRegistered(const TId& id) const { return !_isDisposed && Get(id); }
  bool CanRegister(const TId& id) const { return !_isDisposed && IsValidId(id) && !Get(id); }

  void NotifyRemoval(TTask& task) {
    if (std::ranges::count(_removing, &task) > 0) return;
    _removing.push_back(&task);
    const Engine::ScopeExit done([this] { _removing.pop_back(); });
    OnRemoveTask(task);
  }

  // Ids need only be comparable for equality, and there are few of them.
  std::vector<Entry> mTasks;
  TaskPtr mPrevTask;
  TaskPtr mCurrentTask;
  TId mPrevTaskId = InvalidId;
  TId mCurrentTaskId = InvalidId;
  bool mIsCurrentStateChanged = false;
  TId mNextTaskId = InvalidId;
  const bool mIsUseReenter;
  bool mIsReenter = false;
  bool mNextStateWriteProtect = false;
  bool _isExiting = false;
  bool _isDisposed = false;
  /// The tasks whose removal hook is running. They are still registered, and must not be told twice.
  std::vector<const TTask*> _removing;
};

}  // namespace Quarn::Core
