#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/promise.h"

// Routine Fuse::Burn(int frames) {
//   while (frames-- > 0) co_yield NextStep;
//   co_yield Explode();  // another routine, run to its end first
// }
namespace Engine {

inline constexpr struct NextStepTag {
} NextStep;

/// A job that does nothing until it is stepped; `Component::StartRoutine` steps it once a frame. Dropping it stops it.
/// Like a task, a member routine keeps its object in memory.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  /// Runs to the next `co_yield NextStep`, and returns false if the routine ended instead. Its errors pass through.
  bool Step();

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type {
  std::shared_ptr<const void> owner;
  Routine inner;
  std::exception_ptr error;

  promise_type() = default;
  template <class First, class... Rest>
  explicit promise_type(First& first, Rest&...) : owner(Detail::ShareOwnership(first)) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(NextStepTag) { return {}; }
  std::suspend_always yield_value(Routine routine) {
    inner = std::move(routine);
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace Engine
