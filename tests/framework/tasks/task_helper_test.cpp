/*
 * Checks waiting for many tasks in batches, and cancellation sources that are linked to two
 * tokens. WaitInBatchesOf refills the fixture's five sources, hands their tasks to WhenAll and
 * returns the pending result, which the tests then settle source by source.
 */
#include <array>

#include <gmock/gmock.h>

#include "framework/tasks/qn_task_helper.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Quarn::Core {
namespace {

class QnTaskHelperTest : public Testing::EngineTest {
 protected:
  Engine::Task<std::vector<int>> WaitInBatchesOf(int size) {
    sources = {};
    std::vector<Engine::Task<int>> tasks;
    tasks.reserve(sources.size());
    for (const auto& source : sources) tasks.push_back(source.GetTask());
    // The local vector is gone once this returns, while the sources are still pending, so the
    // returned task must not depend on it.
    return QnTaskHelper::WhenAll(tasks, size);
  }

  std::array<Engine::TaskSource<int>, 5> sources;
};

TEST_F(QnTaskHelperTest, GivesTheResultsInTheOrderOfTheTasks) {
  for (int size : {1, 2, 5, 9}) {
    const auto all = WaitInBatchesOf(size);
    // Index 2 finishes last, so the result stays pending until then for each batch size, including
    // 9, which exceeds the number of tasks.
    for (int index : {4, 1, 0, 3, 2}) {
      EXPECT_FALSE(all.IsCompleted());
      sources[index].SetResult(index + 1);
    }
    EXPECT_THAT(all.GetResult(), testing::ElementsAre(1, 2, 3, 4, 5)) << size;
  }
  EXPECT_TRUE(QnTaskHelper::WhenAll<int>({}, 0).GetResult().empty());
  EXPECT_THROW(WaitInBatchesOf(0).GetResult(), Engine::ArgumentError);
}

TEST_F(QnTaskHelperTest, FailsAtTheEndOfTheFailedBatch) {
  Testing::LogCapture log;
  const auto all = WaitInBatchesOf(4);
  sources[0].SetCancelled();
  sources[1].SetError(std::make_exception_ptr(Engine::IoError("first")));
  sources[2].SetError(std::make_exception_ptr(Engine::FormatError("second")));
  EXPECT_FALSE(all.IsCompleted());
  sources[3].SetResult(4);
  // Sources 0 to 3 form the first batch. Its first error wins over the earlier cancellation, the
  // second error is logged, and source 4 is never waited for.
  EXPECT_THROW(all.GetResult(), Engine::IoError);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("second")));
}

TEST_F(QnTaskHelperTest, ALinkedSourceFollowsEitherToken) {
  for (int cancelled : {0, 1}) {
    const std::array<Engine::CancellationSource, 2> parents;
    const auto linked = QnTaskHelper::CreateLinkedTokenSource(parents[0].Token(), parents[1].Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    parents[cancelled].Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
  }
}

}  // namespace
}  // namespace Quarn::Core
