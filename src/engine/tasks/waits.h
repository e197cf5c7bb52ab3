#pragma once

#include <functional>
#include <tuple>

#include "engine/core/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

// The waits that tasks are made of. Each belongs to the current lifetime.
//
// A polled wait is first looked at by the next poll, never when it is made, and waits resume in the order they were
// made. Its token is looked at first: once that is cancelled, the condition is not evaluated again and the wait ends as
// cancelled at the next poll. A wait allocates only when it is made, so work that runs on every frame goes into the
// condition of one wait and not into a loop around `NextFrame`.
namespace Engine {

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Ends at the poll of a later frame than this one.
Task<> NextFrame(CancellationToken token = {});

/// On scaled time, counted from the time of the frame in which it is made.
Task<> Delay(int milliseconds, CancellationToken token = {});

/// Multiplies first, then truncates.
int WholeMilliseconds(float seconds);

/// Succeeds in the stack that cancels the token.
Task<> WhenCancelled(CancellationToken token);

/// For the runtime: the once-a-frame poll.
void PollWaits();

namespace Detail {

/// Holds the subscriptions by which a task will be completed, until it is or its lifetime ends.
class SignalWait final : public Wait {
 public:
  template <class T>
  static void Begin(const TaskSource<T>& source, Subscription signal, const CancellationToken& token) {
    const auto cancel = [source] { source.SetCancelled(); };
    const auto wait = std::make_shared<SignalWait>(cancel, std::move(signal), token.Register(cancel));
    Wait::Begin(wait, Lifetime::Current());
    source.GetTask().OnCompleted([wait] { wait->End(); });
  }

  SignalWait(std::function<void()> cancel, Subscription signal, Subscription cancellation)
      : _cancel(std::move(cancel)), _signal(std::move(signal)), _cancellation(std::move(cancellation)) {}

 private:
  void End();
  void Abandon() override { _cancel(); }

  std::function<void()> _cancel;
  Subscription _signal;
  Subscription _cancellation;
};

template <class... Args>
struct RaiseResult {
  using Type = std::tuple<std::decay_t<Args>...>;
};
template <class Arg>
struct RaiseResult<Arg> {
  using Type = std::decay_t<Arg>;
};
template <>
struct RaiseResult<> {
  using Type = void;
};

}  // namespace Detail

/// Ends in the stack of the event's next raise, with its argument; or as cancelled, in the stack that cancels the
/// token.
template <class... Args>
auto NextRaise(Event<Args...>& event, CancellationToken token = {}) {
  const TaskSource<typename Detail::RaiseResult<Args...>::Type> source;
  Detail::SignalWait::Begin(source, event.Subscribe([source](Args... args) { source.SetResult(args...); }), token);
  return source.GetTask();
}

}  // namespace Engine
