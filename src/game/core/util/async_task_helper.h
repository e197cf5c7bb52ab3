#pragma once

#include "app/kesto.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/when.h"

namespace Kesto::Brackle::AsyncTaskHelper {

/// The task's outcome; or the default `T`, in the stack that cancels the token, if that comes first. The task runs on.
template <class T>
Task<T> CompleteOnCancel(Task<T> task, CancellationToken token) {
  const TaskSource<> cancelled;
  const Subscription registration = token.Register([cancelled] { cancelled.SetResult(); });
  const int first = co_await WhenAny(task, cancelled.GetTask());
  co_return first == 0 ? task.GetResult() : T{};
}

}  // namespace Kesto::Brackle::AsyncTaskHelper
