/*
 * Checks objects that count their references and return to a pool for reuse when the last one is
 * given up. Allocate hands out an object with one reference, AddRef adds another and Dispose drops
 * one. Token counts its resets and exposes its reference count, so the tests recognise reuse by
 * address and a return to the pool by the number of resets.
 */
#include <thread>

#include "foundation/core/recyclable_allocator.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Wexlor {
namespace {

struct Token : RecyclableBase {
  int resets = 0;

  void ResetMembers() override { ++resets; }
  int References() { return InternalContext().ReferenceCount; }
};

struct SharedToken : Token, IConcurrentRecyclable {};
// Used purely as a tag that gives an allocator a family of pools apart from the default one.
struct OtherFamily {};

using Allocator = RecyclableAllocator<>;
using RecyclableTest = Testing::EngineTest;

TEST_F(RecyclableTest, IsResetWhenMadeAndWhenItsLastReferenceGoes) {
  const auto token = Allocator::Allocate<Token>();
  AddRef(*token);
  // Two references are held, so this call only lowers the count: resets stays at the 1 from
  // creation and the pool has nothing to hand back.
  token->Dispose();
  EXPECT_EQ(token->resets, 1);
  EXPECT_NE(Allocator::Allocate<Token>(), token);

  token->Dispose();
  token->Dispose();
  // Resets is now 2, one from creation and one from the return; renting the object again adds
  // none.
  EXPECT_EQ(Allocator::Allocate<Token>(), token);
  EXPECT_EQ(token->resets, 2);
  EXPECT_EQ(token->References(), 1);
  EXPECT_NE(Allocator::Allocate<Token>(), token) << "a surplus Dispose must not return it twice";
}

TEST_F(RecyclableTest, ComesBackLastInFirstOutWithoutAllocating) {
  const auto first = Allocator::Allocate<Token>();
  const auto second = Allocator::Allocate<Token>();
  first->Dispose();
  second->Dispose();
  // Counting starts after both objects have been made and returned, so the cost of setting up the
  // pool is left out.
  const Testing::AllocationCounter allocations;
  const auto rented = Allocator::Allocate<Token>();
  rented->Dispose();
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(rented, second);
}

TEST_F(RecyclableTest, AScopeEmptiesOnlyItsOwnFamily) {
  const auto scope = Allocator::CreateScope();
  EXPECT_EQ(Allocator::CreateScope(), scope);
  const auto ours = scope->Allocate<Token>();
  const auto theirs = RecyclableAllocator<OtherFamily>::Allocate<Token>();
  ours->Dispose();
  theirs->Dispose();
  scope->Dispose();
  EXPECT_TRUE(scope->IsDisposed());
  EXPECT_NE(Allocator::Allocate<Token>(), ours);
  EXPECT_EQ(RecyclableAllocator<OtherFamily>::Allocate<Token>(), theirs);
}

TEST_F(RecyclableTest, IsLeftAloneOnceItsPoolIsDisposedOrGone) {
  auto pool = std::make_unique<RecyclablePool<Token>>();
  const auto token = pool->Rent();
  // Once the pool is disposed, and later destroyed, a Dispose on its token changes neither the
  // resets nor the reference count.
  pool->Dispose();
  token->Dispose();
  pool.reset();
  token->Dispose();
  EXPECT_EQ(token->resets, 1);
  EXPECT_EQ(token->References(), 1);
  // A token that was constructed directly has no pool to go back to.
  EXPECT_THROW(Token().Dispose(), Engine::InvalidOperationError);
}

TEST_F(RecyclableTest, AConcurrentOneCountsRightAcrossThreads) {
  const auto token = Allocator::Allocate<SharedToken>();
  // The test keeps its own reference throughout, so the count may not reach zero in these 5000
  // rounds per thread. A lost update would show as a count other than 1 or as an extra reset.
  const auto churn = [&] {
    for (int i = 0; i < 5000; ++i) {
      AddRef(*token);
      token->Dispose();
      Allocator::Allocate<SharedToken>()->Dispose();
    }
  };
  std::jthread other(churn);
  churn();
  // Joined by hand because the checks below read the token before the destructor would join.
  other.join();
  EXPECT_EQ(token->References(), 1);
  EXPECT_EQ(token->resets, 1);
}

}  // namespace
}  // namespace Wexlor
