#include "engine/tasks/when.h"

namespace Engine {

Task<> WhenAll(std::span<const Task<>> tasks) {
  if (tasks.empty()) return {};
  const TaskSource<> all;
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (const Task<>& task : tasks) {
    task.OnCompleted([all, remaining, task] {
      if (all.IsCompleted()) return Forget(task);
      if (const auto error = task.TakeError()) return all.SetError(error);
      if (--*remaining == 0) all.SetResult();
    });
  }
  return all.GetTask();
}

Task<int> WhenAny(std::span<const Task<>> tasks) {
  if (tasks.empty()) throw ArgumentError("There is no task to wait for.");
  const TaskSource<int> first;
  for (int index = 0; const Task<>& task : tasks) {
    task.OnCompleted([first, task, index = index++] {
      if (first.IsCompleted()) return Forget(task);
      if (const auto error = task.TakeError()) return first.SetError(error);
      first.SetResult(index);
    });
  }
  return first.GetTask();
}

}  // namespace Engine
