/*
 * Checks coroutine tasks, the waits beneath them and the ways of combining them, in an engine
 * whose time moves only as the test runs frames. Small coroutines await a task they are handed and
 * then return, throw or write to a trace, so the choice of wait sets the moment at which each one
 * ends. `Worker` adds a lifetime of its own, whose end cancels what its members wait for, and
 * failures that no one takes are read from the captured log.
 */
#include <gmock/gmock.h>

#include "engine/tasks/waits.h"
#include "engine/tasks/when.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TaskTest : public Testing::EngineTest {};

Task<int> ResultAfter(Task<> wait, int result) {
  co_await wait;
  co_return result;
}

Task<> FailAfter(Task<> wait, std::string message = "broken") {
  co_await wait;
  throw InvalidOperationError(message);
}

// Nobody keeps the source, so no result can ever be set.
Task<> Never() { return TaskSource<>().GetTask(); }

/// A plain object with a world of its own.
struct Worker : std::enable_shared_from_this<Worker> {
  // A child of the process's lifetime, so closing the program ends it as well.
  Lifetime lifetime = Lifetime::Process().CreateChild();
  std::string trace;

  Lifetime WorkLifetime() const { return lifetime; }

  Task<> Await(Task<> wait) {
    // Runs however the body is left: "done left " after a normal end, and "left " alone when the
    // wait is cancelled.
    const ScopeExit cleanUp([this] { trace += "left "; });
    co_await wait;
    trace += "done ";
  }

  Task<> AwaitHelper() { co_await ResultAfter(Delay(1000), 0); }

  Task<> Persist() {
    // Swallows the cancellation and waits again. The limit of two matters, since in an ended
    // lifetime each new wait is cancelled at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        co_await NextFrame();
      } catch (const OperationCancelledError&) {
        trace += "cancelled ";
      }
    }
  }

  // Stores the inner task before awaiting it, so the test can still watch it after this coroutine
  // has been cancelled.
  Task<> StartProcessWork(Task<>* started) { co_await (*started = ProcessWork(Lifetime::Process())); }
  static Task<> ProcessWork(Lifetime) { co_await Delay(50); }
};

TEST_F(TaskTest, ConditionsWaitForThePollAndResumeInTheOrderTheyWereMade) {
  std::vector<int> order;
  for (int id : {1, 2, 3}) {
    // The condition is true from the start, but it is first looked at in the frame's poll, so the
    // order is still empty before that.
    WaitUntil([] { return true; }).OnCompleted([&, id] {
      order.push_back(id);
      // Made while a poll is under way, this wait is left for the next one, which is why 10, 20
      // and 30 come a frame later.
      WaitWhile([] { return false; }).OnCompleted([&, id] { order.push_back(id * 10); });
    });
  }
  EXPECT_TRUE(order.empty());
  RunFrames();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  RunFrames();
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 10, 20, 30));
}

TEST_F(TaskTest, ADelayRunsOnScaledTimeAndPollsWithoutAllocating) {
  Clock::SetScale(0.5f);
  const Task<int> task = ResultAfter(Delay(240), 7);
  RunFrames();
  // At half speed 240 ms take 480 ms of frames: the task is still waiting after 1 + 27 of them and
  // done after the 29th. The first runs before the count so that only steady polling is measured.
  const Testing::AllocationCounter allocations;
  RunFrames(27);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_FALSE(task.IsCompleted());
  RunFrames();
  EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TaskTest, ACancelledConditionIsNotEvaluatedAgain) {
  const CancellationSource source;
  // An empty token among the linked ones is allowed and simply never cancels.
  const auto linked = CancellationSource::Linked({{}, source.Token()});
  int evaluations = 0;
  // The count never falls below zero, so only the cancellation can end this wait.
  const Task<> task = WaitUntil([&] { return ++evaluations < 0; }, linked.Token());
  RunFrames();
  source.Cancel();
  RunFrames();
  EXPECT_THROW(task.GetResult(), OperationCancelledError);
  EXPECT_EQ(evaluations, 1);
}

TEST_F(TaskTest, TheNextRaiseEndsInTheRaiseOrWithItsToken) {
  Event<int> event;
  const CancellationSource source;
  const Task<int> raised = NextRaise(event, source.Token());
  event.Raise(4);
  EXPECT_EQ(raised.GetResult(), 4);

  const Task<int> cancelled = NextRaise(event, source.Token());
  const Task<> noticed = WhenCancelled(source.Token());
  source.Cancel();
  EXPECT_THROW(cancelled.GetResult(), OperationCancelledError);
  EXPECT_NO_THROW(noticed.GetResult());
  // With a token that is already cancelled, the task has ended by the time it is returned.
  EXPECT_TRUE(NextRaise(event, source.Token()).IsCompleted());
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
}

TEST_F(TaskTest, WhenAllAndWhenAnyLoseNoFailure) {
  Testing::LogCapture log;
  const Task<> all = WhenAll(Never(), FailAfter(NextFrame()));
  const Task<int> any = WhenAny(FailAfter(Delay(100)), ResultAfter(NextFrame(), 9));
  RunFrames();
  EXPECT_THROW(all.GetResult(), InvalidOperationError);
  // The result is the position of the task that ended first, here the second one, and not its
  // value of 9.
  EXPECT_EQ(any.GetResult(), 1);
  RunSeconds(0.2);
  // This is the task that lost in `WhenAny`: it fails after the result was settled, so the log is
  // the only place left for its error.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, WhenAllEndedWaitsForEveryTaskAndFailsLikeTheFirstToFail) {
  Testing::LogCapture log;
  const Task<> slow = Delay(300);
  const Task<> all = WhenAllEnded(std::vector{FailAfter(Delay(100), "first"), slow, FailAfter(Delay(200), "second")});
  // Past both failures, at 100 and 200 ms, but short of the 300 ms that `slow` takes.
  RunSeconds(0.25);
  EXPECT_FALSE(all.IsCompleted());
  // The combined task can carry one failure only; it keeps the first, and the second goes to the
  // log at once.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("second")));
  RunSeconds(0.1);
  EXPECT_TRUE(slow.IsCompleted());
  EXPECT_THAT([&] { all.GetResult(); }, ThrowsMessage<InvalidOperationError>("first"));
  EXPECT_NO_THROW(WhenAllEnded(std::vector<Task<>>{}).GetResult());
}

TEST_F(TaskTest, WhenAllEndedFailsLikeAFailureWhetherACancellationCameBeforeOrAfterIt) {
  for (const bool isCancellationFirst : {true, false}) {
    const CancellationSource source;
    // The cancellation comes after 100 ms, so a failure at 200 ms falls behind it and one at 50 ms
    // ahead of it.
    const Task<> all =
        WhenAllEnded(std::vector{FailAfter(Delay(isCancellationFirst ? 200 : 50)), Delay(1000, source.Token())});
    RunSeconds(0.1);
    source.Cancel();
    RunSeconds(0.2);
    EXPECT_THROW(all.GetResult(), InvalidOperationError) << "cancellation first: " << isCancellationFirst;
  }
  const CancellationSource source;
  const Task<> all = WhenAllEnded(std::vector{Delay(1000, source.Token()), Delay(50)});
  source.Cancel();
  RunSeconds(0.1);
  EXPECT_THROW(all.GetResult(), OperationCancelledError);
}

TEST_F(TaskTest, UnawaitedFailuresAreLoggedAndCancellationsAreNot) {
  Testing::LogCapture log;
  const CancellationSource source;
  Forget(FailAfter(NextFrame()));
  Forget(NextFrame(source.Token()));
  (void)FailAfter(Task<>());
  source.Cancel();
  RunFrames();
  // The dropped task fails before any frame has run, so its entry comes ahead of the forgotten
  // one's, which fails during the frame.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("nobody awaited"), AllOf(HasSubstr("broken"), HasSubstr("task_test.cpp"))));
}

TEST_F(TaskTest, AMemberCoroutineKeepsItsObjectInMemoryUntilItEnds) {
  auto worker = std::make_shared<Worker>();
  const std::weak_ptr<Worker> watcher = worker;
  const Task<> task = worker->Await(NextFrame());
  worker.reset();
  EXPECT_FALSE(watcher.expired());
  RunFrames();
  // The object goes when the coroutine ends, even though the finished task is still held here.
  EXPECT_TRUE(watcher.expired());
}

TEST_F(TaskTest, TheEndOfALifetimeCancelsItsWorkWhateverItWaitsFor) {
  const auto worker = std::make_shared<Worker>();
  const TaskSource<> late;
  const std::vector tasks{worker->Await(late.GetTask()), worker->AwaitHelper()};
  worker->lifetime.End();
  // Too late to matter: the wait was cancelled when the lifetime ended, so "done" is not written.
  late.SetResult();
  for (const Task<>& task : tasks) EXPECT_THROW(task.GetResult(), OperationCancelledError);
  EXPECT_EQ(worker->trace, "left ");
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
}

TEST_F(TaskTest, WorkCannotWaitAgainInALifetimeThatHasEnded) {
  const auto worker = std::make_shared<Worker>();
  const Task<> task = worker->Persist();
  worker->lifetime.End();
  // Both attempts are cancelled within `End` itself, without a frame having run.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(worker->trace, "cancelled cancelled ");
}

TEST_F(TaskTest, WorkOfALongerLifetimeOutlivesItsCaller) {
  const auto worker = std::make_shared<Worker>();
  Task<> started;
  const Task<> caller = worker->StartProcessWork(&started);
  worker->lifetime.End();
  EXPECT_TRUE(caller.IsCompleted());
  EXPECT_FALSE(started.IsCompleted());
  // The inner delay of 50 ms runs on in the process's lifetime and has time to finish here.
  RunSeconds(0.1);
  EXPECT_NO_THROW(started.GetResult());
}

TEST_F(TaskTest, ClosingTheProgramEndsEveryWaitQuietly) {
  const auto worker = std::make_shared<Worker>();
  Forget(worker->Await(Never()));
  Forget(ResultAfter(Delay(1000), 0));
  Close();
  EXPECT_EQ(worker->trace, "left ");
}

}  // namespace
}  // namespace Engine
