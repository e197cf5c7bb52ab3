/*
 * Makes tasks that end when a polled condition holds or a signal arrives. The polled ones all go
 * through `WaitUntil`: the lifetime owns the wait, and the list that `PollWaits` walks refers to
 * it weakly.
 */
#include "engine/tasks/waits.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/process_state.h"

namespace Engine {
namespace {

class PolledWait final : public Wait {
 public:
  PolledWait(std::function<bool()> condition, CancellationToken token)
      : _condition(std::move(condition)), _token(std::move(token)) {}

  Task<> GetTask() const { return _source.GetTask(); }

  void Poll() {
    std::exception_ptr error;
    try {
      _token.ThrowIfCancellationRequested();
      // Whatever the condition begins belongs to the lifetime of the wait, not to that of whoever
      // polls.
      const Lifetime::Scope scope(_lifetime);
      if (!_condition()) return;
    } catch (...) {
      error = std::current_exception();
    }
    // Comes before the outcome, since a continuation may end the lifetime, which must not find
    // this wait pending. If the condition itself ended it, the source is already cancelled and
    // ignores what follows.
    const auto self = Finish();
    error ? _source.SetError(error) : _source.SetResult();
  }

 private:
  void Abandon() override { _source.SetCancelled(); }

  std::function<bool()> _condition;
  CancellationToken _token;
  TaskSource<> _source;
  Lifetime _lifetime = Lifetime::Current();
};

struct PolledWaits {
  std::vector<std::weak_ptr<PolledWait>> waits;
};

}  // namespace

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  const auto wait = std::make_shared<PolledWait>(std::move(condition), std::move(token));
  Wait::Begin(wait, Lifetime::Current());
  ProcessState<PolledWaits>().waits.push_back(wait);
  return wait->GetTask();
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
  return WaitUntil([frame = Clock::FrameCount()] { return Clock::FrameCount() > frame; }, std::move(token));
}

Task<> Delay(int milliseconds, CancellationToken token) {
  if (milliseconds < 0) throw OutOfRangeError("A delay cannot be negative.");
  // Made at time 2.0, a delay of 500 ends at the first poll that sees 2.5 or more.
  const double end = Clock::Time() + milliseconds / 1000.0;
  return WaitUntil([end] { return Clock::Time() >= end; }, std::move(token));
}

int WholeMilliseconds(float seconds) { return SaturatingCast(seconds * 1000); }

Task<> WhenCancelled(CancellationToken token) {
  const TaskSource<> source;
  Detail::SignalWait::Begin(source, token.Register([source] { source.SetResult(); }), {});
  return source.GetTask();
}

void PollWaits() {
  auto& waits = ProcessState<PolledWaits>().waits;
  // The count is taken beforehand, so waits made by a continuation are left to the next poll.
  // Indices stay valid when such a wait makes the vector grow.
  for (size_t i = 0, count = waits.size(); i < count; ++i) {
    if (const auto wait = waits[i].lock(); wait && wait->IsPending()) wait->Poll();
  }
  std::erase_if(waits, [](const auto& wait) { return wait.expired(); });
}

// Runs as a continuation of the source, however that was completed. After an abandonment `Finish`
// returns null, and just the subscriptions are left to drop.
void Detail::SignalWait::End() {
  const auto self = Finish();
  _signal.Reset();
  _cancellation.Reset();
}

}  // namespace Engine
