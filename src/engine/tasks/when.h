#pragma once

#include <span>
#include <vector>

#include "engine/tasks/task.h"

namespace Engine {

/// The same task without its result.
template <class T>
Task<> WithoutResult(Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    return task;
  } else {
    const TaskSource<> source;
    task.OnOutcome([source](const std::exception_ptr& error) { error ? source.SetError(error) : source.SetResult(); });
    return source.GetTask();
  }
}

/// Succeeds when all have, and fails as soon as one does. The others run on, and their failures are logged.
Task<> WhenAll(std::span<const Task<>> tasks);

/// Ends when every task has ended: like the first that failed, or else like the first that was cancelled, or else with
/// success. Later failures are logged.
Task<> WhenAllEnded(std::span<const Task<>> tasks);

/// Ends like the first task that ends, and gives its index. The others run on, and their failures are logged.
Task<int> WhenAny(std::span<const Task<>> tasks);

// C++ leaves the order of a call's arguments open: start the tasks in statements of their own where it matters.

template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
  return WhenAll(std::vector<Task<>>{WithoutResult(tasks)...});
}

template <class... Results>
Task<int> WhenAny(Task<Results>... tasks) {
  return WhenAny(std::vector<Task<>>{WithoutResult(tasks)...});
}

}  // namespace Engine
