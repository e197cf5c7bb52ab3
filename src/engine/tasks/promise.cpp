/*
 * Ties coroutines to lifetimes. A suspended coroutine is a wait, resumed either by what it awaits
 * or by the end of its lifetime.
 */
#include "engine/tasks/promise.h"

namespace Engine::Detail {
namespace {

class Suspension final : public Wait {
 public:
  explicit Suspension(std::coroutine_handle<> coroutine) : _coroutine(coroutine) {}

  void Resume() {
    // Null once the lifetime has resumed the coroutine, whose frame may be gone by now.
    if (const auto self = Finish()) _coroutine.resume();
  }

 private:
  void Abandon() override { _coroutine.resume(); }

  std::coroutine_handle<> _coroutine;
};

}  // namespace

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) noexcept {
  // This awaiter lives in the coroutine that it frees.
  const auto outcome = std::move(state);
  auto error = std::move(promise._error);
  promise._running.reset();
  coroutine.destroy();
  outcome->Complete(std::move(error));
}

std::function<void()> PromiseBase::Suspend(std::coroutine_handle<> coroutine) {
  // Dropped before control returns to the caller, who would otherwise run under this coroutine's
  // lifetime.
  _running.reset();
  auto suspension = std::make_shared<Suspension>(coroutine);
  Wait::Begin(suspension, _lifetime);
  return [suspension] { suspension->Resume(); };
}

void PromiseBase::Resume() {
  if (!_running) _running.emplace(_lifetime);
  if (_lifetime.HasEnded()) throw OperationCancelledError();
}

}  // namespace Engine::Detail
