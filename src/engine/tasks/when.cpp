/*
 * Combines tasks by giving each a continuation that shares one `TaskSource`. The first outcome set
 * on the source is the one that counts, so tasks that end later can at most log their errors.
 */
#include "engine/tasks/when.h"

#include "engine/core/console.h"

namespace Engine {

Task<> WhenAll(std::span<const Task<>> tasks) {
  if (tasks.empty()) return {};
  const TaskSource<> all;
  // Starts at the full number, because tasks that have already ended count down inside the loop.
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (const Task<>& task : tasks) {
    task.OnOutcome([all, remaining](const std::exception_ptr& error) {
      if (error && all.IsCompleted()) return Console::Exception(error, "a task that ran on after WhenAll");
      if (error) return all.SetError(error);
      // Counts successes alone. After a failure it never gets to zero.
      if (--*remaining == 0) all.SetResult();
    });
  }
  return all.GetTask();
}

Task<> WhenAllEnded(std::span<const Task<>> tasks) {
  if (tasks.empty()) return {};
  struct Progress {
    size_t remaining;
    std::exception_ptr outcome;
  };
  const TaskSource<> all;
  const auto progress = std::make_shared<Progress>(Progress{tasks.size(), nullptr});
  for (const Task<>& task : tasks) {
    task.OnOutcome([all, progress](const std::exception_ptr& error) {
      // A failure wins over a cancellation, whichever came first: cancellations go unreported, and would hide it.
      if (error && (!progress->outcome || (IsCancellation(progress->outcome) && !IsCancellation(error)))) {
        progress->outcome = error;
      } else if (error) {
        Console::Exception(error, "a task that failed after another in WhenAllEnded");
      }
      if (--progress->remaining > 0) return;
      progress->outcome ? all.SetError(progress->outcome) : all.SetResult();
    });
  }
  return all.GetTask();
}

Task<int> WhenAny(std::span<const Task<>> tasks) {
  // Thrown to the caller directly, not through the task: there is no index to give.
  if (tasks.empty()) throw ArgumentError("There is no task to wait for.");
  const TaskSource<int> first;
  for (int index = 0; const Task<>& task : tasks) {
    // Each continuation gets its own copy of the index, so the third task reports 2.
    task.OnOutcome([first, index = index++](const std::exception_ptr& error) {
      if (error && first.IsCompleted()) return Console::Exception(error, "a task that ran on after WhenAny");
      if (error) return first.SetError(error);
      first.SetResult(index);
    });
  }
  return first.GetTask();
}

}  // namespace Engine
