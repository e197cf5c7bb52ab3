#include "app/async/ks_async.h"

#include <gmock/gmock.h>

#include "app/async/ks_unique_cancellation_token.h"
#include "app/async/task_termination.h"
#include "app/ui/ks_ui_system.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Kesto::Core {
namespace {

using namespace Nubo::Tasks::TaskCancellableAwaiterExtensions;

class KsAsyncTest : public Testing::EngineTest {
 protected:
  const std::exception_ptr broken = std::make_exception_ptr(InvalidOperationError("broken"));
};

Task<int> AwaitCancellable(Task<int> task, CancellationToken token) { co_return co_await AsCancellable(task, token); }

TEST_F(KsAsyncTest, FailuresAreRaisedAgainAndCancellationsAreNot) {
  bool isCalled = false;
  EXPECT_THROW(KsAsync::StartAsync([&] { return isCalled = true, Task<>(); }), MissingReferenceError);
  EXPECT_FALSE(isCalled);

  KsAsync::Initialize();
  Testing::LogCapture log;
  const std::array<TaskSource<>, 2> sources;
  for (const auto& source : sources) KsAsync::StartAsync(source.GetTask());
  sources[0].SetCancelled();
  sources[1].SetError(broken);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_THROW(KsAsync::StartAsync(sources[1].GetTask()), InvalidOperationError);
}

TEST_F(KsAsyncTest, AnAssetThatCannotBeUsedEndsTheProgramAfterTheFrame) {
  KsAsync::Initialize();
  const TaskSource<> source;
  KsAsync::StartAsync(source.GetTask());
  source.SetError(std::make_exception_ptr(AssetError("Bad.json: expected a level")));
  EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("Bad.json")));
  RunFrames();
}

TEST_F(KsAsyncTest, GuardedHandlersBlockTouchesUntilTheLastHasEnded) {
  KsAsync::Initialize();
  UI::KsUISystem ui(std::make_shared<UI::KsUIConfig>());
  Event<int> event;
  const std::array<TaskSource<>, 2> work;
  const DisposablePtr subscription =
      KsAsync::QnSubscribeGuardAsync(event, [&](int index) { return work.at(index).GetTask(); });
  event.Raise(0);
  event.Raise(1);
  subscription->Dispose();
  event.Raise(2);

  work[1].SetCancelled();
  EXPECT_TRUE(ui.TouchGuard()->IsGuarded());
  work[0].SetResult();
  EXPECT_FALSE(ui.TouchGuard()->IsGuarded());
}

TEST_F(KsAsyncTest, ATerminationRoutesEachOutcome) {
  std::string trace;
  const auto onError = [&](const std::exception_ptr& error) { trace += MessageOf(error) + ";"; };
  const auto onComplete = [&](int result) { trace += std::to_string(result) + ";"; };
  const TaskSource<int> source;
  const CancellationSource cancellation;
  Terminate(source.GetTask(), onError, onComplete);
  Terminate(source.GetTask(), onError, onComplete, cancellation.Token());
  Terminate(source.GetTask(), onError, [this](int) { std::rethrow_exception(broken); });
  Terminate(source.GetTask(), onError, onComplete)->Dispose();
  const Task<int> awaiting = AwaitCancellable(source.GetTask(), cancellation.Token());

  cancellation.Cancel();
  EXPECT_FALSE(awaiting.IsCompleted());
  source.SetResult(4);
  EXPECT_EQ(trace, "4;A task was cancelled.;broken;");
  EXPECT_THROW(awaiting.GetResult(), TaskCancelledError);
}

TEST(KsUniqueCancellationToken, ANewerRequestEndsTheOneBefore) {
  KsUniqueCancellationToken unique;
  EXPECT_FALSE(unique.Get().CanBeCancelled());
  const CancellationToken first = unique.Create();
  const CancellationSource outer;
  const CancellationSource linked = unique.CreateLink(outer.Token());
  EXPECT_TRUE(first.IsCancellationRequested());
  outer.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(unique.Get().IsCancellationRequested());
}

}  // namespace
}  // namespace Kesto::Core
