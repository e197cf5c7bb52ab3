#pragma once

#include <source_location>

#include "engine/tasks/promise.h"

// Task<> Door::CloseLater() {
//   co_await Delay(500, DestroyToken());
//   Close();
// }
// Forget(door->CloseLater());
namespace Engine {

template <class T>
class TaskSource;

/// Work on the main loop, and its outcome. A coroutine starts at once and runs to its first wait; whoever awaits it
/// resumes in the stack that completes it. Copies share the outcome, which can be awaited any number of times. The
/// default task has succeeded, with the default result.
///
/// A member coroutine keeps its object in memory if that derives from `std::enable_shared_from_this`. Take every other
/// argument by value. The coroutine belongs to its object's `WorkLifetime()`; a static one to a `Lifetime` that it
/// takes first; any other to the lifetime that was current when it was called.
template <class T = void>
class [[nodiscard]] Task {
 public:
  class promise_type : public Detail::ResultPromise<T> {
   public:
    using Detail::ResultPromise<T>::ResultPromise;
    Task get_return_object() { return Task(this->state); }
  };

  Task() = default;

  bool IsCompleted() const { return !_state || _state->IsCompleted(); }

  /// Runs the continuation when the task completes, logging its errors; or now, in the caller's stack, if it has.
  void OnCompleted(std::function<void()> continuation) const {
    if (!_state) return continuation();
    _state->OnCompleted(std::move(continuation));
  }

  /// The same for a continuation that takes over the task's error, or gets null. Unlike one that holds the task in
  /// order to ask, it does not keep a task that never completes in memory.
  void OnOutcome(std::function<void(std::exception_ptr)> continuation) const {
    OnCompleted([state = _state.get(), continuation = std::move(continuation)] {
      continuation(state ? state->TakeError() : nullptr);
    });
  }

  /// The error of a completed task, or null. Whoever asks takes over the duty of reporting it.
  std::exception_ptr TakeError() const { return _state && IsCompleted() ? _state->TakeError() : nullptr; }

  /// The result of a completed task, or its error thrown.
  T GetResult() const {
    if (!IsCompleted()) throw InvalidOperationError("The task has not completed.");
    if (const auto error = TakeError()) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::default_initializable<T>) {
        if (!_state) return T{};
      }
      return *Require(_state).result;
    }
  }

 private:
  friend class TaskSource<T>;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

  std::shared_ptr<Detail::TaskState<T>> _state;
};

/// A task that is completed by hand. Only the first outcome counts. Copies stand for the same task.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsCompleted() const { return _state->IsCompleted(); }

  template <class... Result>
  void SetResult(Result&&... result) const {
    if (IsCompleted()) return;
    _state->result.emplace(std::forward<Result>(result)...);
    SetOutcome(nullptr);
  }
  void SetError(std::exception_ptr error) const { SetOutcome(std::move(error)); }
  void SetCancelled() const { SetOutcome(std::make_exception_ptr(OperationCancelledError())); }

 private:
  void SetOutcome(std::exception_ptr error) const {
    // A continuation may destroy this source.
    if (const auto state = _state; !state->IsCompleted()) state->Complete(std::move(error));
  }

  std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

template <class T>
Task<T> FromResult(T result) {
  const TaskSource<T> source;
  source.SetResult(std::move(result));
  return source.GetTask();
}

namespace Detail {
void ReportForgotten(const std::exception_ptr& error, const std::source_location& origin);
}

/// Lets a task run on unawaited. A failure is logged with the place of this call; a cancellation is quiet.
template <class T>
void Forget(const Task<T>& task, std::source_location origin = std::source_location::current()) {
  task.OnOutcome([origin](const std::exception_ptr& error) { Detail::ReportForgotten(error, origin); });
}

}  // namespace Engine
