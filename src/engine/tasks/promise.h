#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/errors.h"
#include "engine/tasks/lifetime.h"
#include "engine/tasks/task_state.h"

namespace Engine {

/// What a task's coroutine can `co_await`: a task, or anything that has, or whose `GetAwaiter()` has, the same three
/// operations.
template <class A>
concept Awaitable = requires(A awaitable, std::function<void()> continuation) {
  { awaitable.IsCompleted() } -> std::same_as<bool>;
  awaitable.OnCompleted(continuation);
  awaitable.GetResult();
};

namespace Detail {

/// A share in a coroutine's first argument, if that is an object held by `std::shared_ptr`.
template <class First>
std::shared_ptr<const void> ShareOwnership(First& first) {
  if constexpr (requires { first.weak_from_this(); }) return first.weak_from_this().lock();
  return nullptr;
}

template <class First>
Lifetime LifetimeOf(First& first) {
  if constexpr (std::same_as<std::remove_const_t<First>, Lifetime>) return first;
  if constexpr (requires { first.WorkLifetime(); }) return first.WorkLifetime();
  return Lifetime::Current();
}

/// Keeps a coroutine's object in memory, and makes the coroutine's lifetime the current one while it runs.
class PromiseBase {
 public:
  PromiseBase() : _lifetime(Lifetime::Current()), _running(_lifetime) {}

  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...)
      : _owner(ShareOwnership(first)), _lifetime(LifetimeOf(first)), _running(_lifetime) {}

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { _error = std::current_exception(); }

  template <Awaitable Source>
  auto await_transform(Source source) {
    return Awaiter<Source>{*this, std::move(source)};
  }

  template <class Source>
    requires requires(Source source) { source.GetAwaiter(); }
  auto await_transform(const Source& source) {
    return await_transform(source.GetAwaiter());
  }

 protected:
  /// Frees the coroutine, so that its arguments and its object are released before anyone learns of its end.
  struct FinalAwaiter {
    PromiseBase& promise;
    std::shared_ptr<TaskStateBase> state;

    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) noexcept;
    void await_resume() noexcept {}
  };

 private:
  template <class Source>
  struct Awaiter {
    PromiseBase& promise;
    Source source;

    bool await_ready() { return source.IsCompleted() || promise._lifetime.HasEnded(); }
    void await_suspend(std::coroutine_handle<> coroutine) { source.OnCompleted(promise.Suspend(coroutine)); }
    decltype(auto) await_resume() {
      promise.Resume();
      return source.GetResult();
    }
  };

  /// Returns the action that resumes the coroutine, which does nothing if its lifetime got there first.
  std::function<void()> Suspend(std::coroutine_handle<> coroutine);
  /// Throws the cancellation if the lifetime has ended.
  void Resume();

  std::shared_ptr<const void> _owner;
  Lifetime _lifetime;
  std::optional<Lifetime::Scope> _running;
  std::exception_ptr _error;
};

template <class T>
class ResultPromise : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;
  void return_value(T value) { state->result.emplace(std::move(value)); }
  FinalAwaiter final_suspend() noexcept { return {*this, state}; }

 protected:
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
class ResultPromise<void> : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;
  void return_void() {}
  FinalAwaiter final_suspend() noexcept { return {*this, state}; }

 protected:
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

}  // namespace Detail
}  // namespace Engine
