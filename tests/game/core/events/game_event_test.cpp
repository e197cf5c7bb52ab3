/*
 * Checks the life of an event: it is created from a pool, dispatched through a context between its
 * listeners, and given back clean once it succeeds. AddEvent does its work at once, while
 * AwaitEvent stays under way until the task in its payload ends. Failures go to whoever holds the
 * outcome, and to the log when nobody does. Events still waiting belong to the context and are
 * cancelled with it.
 */
#include "engine/tasks/waits.h"
#include "game/core/events/in_game_event.h"
#include "game/core/game_core_test.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace Kesto::Brackle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AddEvent final : public InGameEvent<AddEvent> {
 public:
  // The tie exposes the fields by reference, so Create can fill them, a test can assign them, and
  // the pool's reset can be seen in them.
  auto Payload() { return std::tie(_total, _amount); }

 private:
  // Require turns a null total into MissingReferenceError, which the failure tests use as their
  // fault.
  void Execute(GameContext&) override { Require(_total) += _amount; }

  int* _total = nullptr;
  int _amount = 0;
};

class AwaitEvent final : public AsyncInGameEvent<AwaitEvent> {
 public:
  auto Payload() { return std::tie(_work); }

 private:
  Task<> ExecuteAsync(GameContext&) override { co_await _work; }

  Task<> _work;
};

class EmptyEvent final : public InGameEvent<EmptyEvent> {
  void Execute(GameContext&) override {}
};

using GameEventTest = GameCoreTest;

TEST_F(GameEventTest, RunsBetweenItsListenersAndGoesBackToItsPoolClean) {
  int total = 0;
  const auto event = AddEvent::Create(&total, 3);
  event->OnWillExecute().AddListener([&] { journal.push_back("will " + std::to_string(total)); });
  event->OnDidExecute().AddListener([&] { journal.push_back("did " + std::to_string(total)); });
  Context().Dispatch(event);
  EXPECT_THAT(TakeJournal(), ElementsAre("will 0", "did 3"));

  const auto again = AddEvent::Create();
  // The pool hands out the same object again although this test still holds it. Its payload is
  // reset and its listeners are gone, so the second run leaves the journal empty.
  EXPECT_EQ(again, event);
  EXPECT_EQ(again->Payload(), std::tuple(nullptr, 0));
  again->Payload() = std::tuple(&total, 4);
  EXPECT_TRUE(Context().DispatchAsync(again).IsCompleted());
  EXPECT_EQ(total, 7);
  EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(GameEventTest, AFailureReachesTheCallerAndKeepsTheEventOutOfItsPool) {
  const auto event = AddEvent::Create(nullptr, 1);
  event->OnDidExecute().AddListener([] { ADD_FAILURE(); });
  EXPECT_THROW(Context().Dispatch(event), MissingReferenceError);
  EXPECT_NE(AddEvent::Create(), event);
  EXPECT_THROW(Context().DispatchAsync(AddEvent::Create()).GetResult(), MissingReferenceError);
}

TEST_F(GameEventTest, AnAsynchronousEventEndsWithItsWorkEvenIfItsCallerIsGone) {
  const TaskSource<> work;
  const Lifetime caller = Lifetime::Process().CreateChild();
  Task<> dispatch;
  {
    const Lifetime::Scope scope(caller);
    dispatch = Context().DispatchAsync(AwaitEvent::Create(work.GetTask()));
  }
  // The dispatch began inside the caller's lifetime, but ending that lifetime must not cancel it;
  // only the work decides when it ends.
  caller.End();
  RunFrames();
  EXPECT_FALSE(dispatch.IsCompleted());
  work.SetResult();
  EXPECT_NO_THROW(dispatch.GetResult());
}

TEST_F(GameEventTest, AnAsynchronousFailureFailsItsTaskOrElseIsLogged) {
  Testing::LogCapture log;
  const TaskSource<> work;
  const Task<> dispatch = Context().DispatchAsync(AwaitEvent::Create(work.GetTask()));
  // Both events wait for the same work. This one gives no task back, so its error is the single
  // one logged, while the other is thrown from its task.
  Context().Dispatch(AwaitEvent::Create(work.GetTask()));
  work.SetError(std::make_exception_ptr(IoError("lost")));
  EXPECT_THROW(dispatch.GetResult(), IoError);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("lost")));
}

TEST_F(GameEventTest, DroppingTheContextCancelsAnEventUnderWayAndFreesIt) {
  const TaskSource<> never;
  // The event is moved into the dispatch, so the weak pointer shows that the context alone keeps
  // it alive and that a cancelled event is freed, not pooled.
  auto event = AwaitEvent::Create(never.GetTask());
  const std::weak_ptr watched = event;
  const Task<> dispatch = Context().DispatchAsync(std::move(event));
  Context().Dispatch(AwaitEvent::Create(never.GetTask()));
  EXPECT_FALSE(watched.expired());

  DropContext();
  EXPECT_THROW(dispatch.GetResult(), OperationCancelledError);
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
  EXPECT_TRUE(watched.expired());
}

TEST_F(GameEventTest, DispatchAllocatesNothingOnceWarm) {
  int total = 0;
  const auto dispatch = [&] {
    Context().Dispatch(AddEvent::Create(&total, 1));
    Context().Dispatch(EmptyEvent::Create());
  };
  // The first round fills the pools and may allocate; the counter starts after it.
  dispatch();
  const Testing::AllocationCounter allocations;
  dispatch();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(total, 2);
}

}  // namespace
}  // namespace Kesto::Brackle
