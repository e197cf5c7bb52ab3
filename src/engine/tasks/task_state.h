#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Detail {

/// The outcome that the copies of a task share.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  /// Logs a failure that nobody has looked at.
  ~TaskStateBase();

  bool IsCompleted() const { return _isCompleted; }

  /// Looking at the error makes it the caller's to report.
  std::exception_ptr TakeError() {
    _isObserved = true;
    return _error;
  }

  void OnCompleted(std::function<void()> continuation);

  /// Runs the continuations. The caller must hold the state meanwhile.
  void Complete(std::exception_ptr error = nullptr);

 private:
  bool _isCompleted = false;
  bool _isObserved = false;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _continuations;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

}  // namespace Engine::Detail
