#pragma once

#include <functional>
#include <memory>

#include "engine/core/console.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Nubo::Tasks {

namespace Detail {
template <class T>
struct Completion {
  using Callback = std::function<void(T)>;
};
template <>
struct Completion<void> {
  using Callback = std::function<void()>;
};
}  // namespace Detail

using ErrorCallback = std::function<void(const std::exception_ptr&)>;

/// Routes a task's outcome to callbacks. A token that is cancelled by then turns success into a `TaskCancelledError`,
/// and an error from the completion callback goes to the error callback too. Without an error callback it is logged.
template <class T = void>
class TaskTermination : public std::enable_shared_from_this<TaskTermination<T>> {
 public:
  using Completed = typename Detail::Completion<T>::Callback;

  TaskTermination(Engine::Task<T> task, ErrorCallback onError, Completed completed = nullptr,
                  Engine::CancellationToken cancellationToken = {})
      : _cancellationToken(std::move(cancellationToken)),
        _completed(std::move(completed)),
        _onError(std::move(onError)),
        _taskAwaiter(std::move(task)) {}

  bool IsDisposed() const { return _isDisposed; }
  /// From now on neither callback runs.
  void Dispose() { _isDisposed = true; }

  /// The task then keeps the termination until it completes.
  void Subscribe() {
    _taskAwaiter.OnCompleted([self = this->shared_from_this()] { self->OnCompleted(); });
  }

  void OnCompleted() {
    try {
      _taskAwaiter.GetResult();
      if (_cancellationToken.IsCancellationRequested()) throw Engine::TaskCancelledError();
      if (_isDisposed || !_completed) return;
      if constexpr (std::is_void_v<T>) {
        _completed();
      } else {
        _completed(_taskAwaiter.GetResult());
      }
    } catch (...) {
      if (_isDisposed) return;
      _onError ? _onError(std::current_exception()) : Engine::Console::Exception(std::current_exception());
    }
  }

 private:
  Engine::CancellationToken _cancellationToken;
  Completed _completed;
  ErrorCallback _onError;
  Engine::Task<T> _taskAwaiter;
  bool _isDisposed = false;
};

/// Awaits a task to its end, and then reports a cancellation in place of its outcome if the token has been cancelled.
template <class T = void>
class TaskCancellableAwaitable {
 public:
  struct Awaiter {
    Engine::Task<T> internalAwaiter;
    Engine::CancellationToken cancellationToken;

    bool IsCompleted() const { return internalAwaiter.IsCompleted(); }
    void OnCompleted(std::function<void()> continuation) const { internalAwaiter.OnCompleted(std::move(continuation)); }
    T GetResult() const {
      if (cancellationToken.IsCancellationRequested()) throw Engine::TaskCancelledError();
      return internalAwaiter.GetResult();
    }
  };

  TaskCancellableAwaitable(Engine::Task<T> task, Engine::CancellationToken token)
      : _awaiter{std::move(task), std::move(token)} {}

  Awaiter GetAwaiter() const { return _awaiter; }

 private:
  Awaiter _awaiter;
};

namespace TaskCancellableAwaiterExtensions {

/// If the task has completed, the callbacks run before this returns.
template <class T>
std::shared_ptr<TaskTermination<T>> Terminate(Engine::Task<T> task, ErrorCallback onError,
                                              typename TaskTermination<T>::Completed onComplete = nullptr,
                                              Engine::CancellationToken cancellationToken = {}) {
  auto termination = std::make_shared<TaskTermination<T>>(std::move(task), std::move(onError), std::move(onComplete),
                                                          std::move(cancellationToken));
  termination->Subscribe();
  return termination;
}

template <class T>
std::shared_ptr<TaskTermination<T>> Terminate(Engine::Task<T> task, ErrorCallback onError,
                                              Engine::CancellationToken cancellationToken) {
  return Terminate(std::move(task), std::move(onError), nullptr, std::move(cancellationToken));
}

template <class T>
TaskCancellableAwaitable<T> AsCancellable(Engine::Task<T> task, Engine::CancellationToken cancellationToken) {
  return {std::move(task), std::move(cancellationToken)};
}

}  // namespace TaskCancellableAwaiterExtensions
}  // namespace Nubo::Tasks
