/*
 * Adds and removes one member of an `ActiveList` a hundred times after a walk was ended by an
 * exception, and expects no allocation.
 */
#include "engine/scene/active_list.h"

#include "engine/core/errors.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ActiveLists = Testing::EngineTest;

TEST_F(ActiveLists, DoNotGrowWhenNobodyWalksThemOrAWalkHasFailed) {
  int member = 0;
  ActiveList<int>::Add(member);
  EXPECT_THROW(ActiveList<int>::ForEach([](int) { throw Error(); }), Error);

  // Counting starts late, so what the first add allocates is left out.
  const Testing::AllocationCounter allocations;
  for (int round = 0; round < 100; ++round) {
    ActiveList<int>::Remove(member);
    ActiveList<int>::Add(member);
  }
  EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Engine
