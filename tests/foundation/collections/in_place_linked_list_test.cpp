/*
 * Tests a list whose links live inside its nodes, and a variant that hands out its nodes as an
 * array for walking. The fixture keeps three nodes alive by itself, so links can be checked after
 * removal. Both ends, the neighbours and the count are compared, because a removal has to mend all
 * of them.
 */
#include <gmock/gmock.h>

#include "foundation/collections/array_cached_in_place_linked_list.h"
#include "support/allocation_counter.h"

namespace Wexlor::Collections::Internal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Node final : public IInPlaceLinkedListNode {
 public:
  std::shared_ptr<IInPlaceLinkedListNode> NextNode() const override { return _next; }
  void SetNextNode(std::shared_ptr<IInPlaceLinkedListNode> node) override { _next = std::move(node); }
  std::shared_ptr<IInPlaceLinkedListNode> PrevNode() const override { return _previous.lock(); }
  void SetPrevNode(std::weak_ptr<IInPlaceLinkedListNode> node) override { _previous = std::move(node); }

 private:
  // Owning forwards and weak backwards, so that neighbours do not keep each other alive in a
  // cycle.
  std::shared_ptr<IInPlaceLinkedListNode> _next;
  std::weak_ptr<IInPlaceLinkedListNode> _previous;
};

class InPlaceLinkedListTest : public testing::Test {
 protected:
  using NodePtr = std::shared_ptr<Node>;

  static std::vector<NodePtr> Snapshot(ArrayCachedInPlaceLinkedList<Node>& list) {
    const auto span = list.AsSpan();
    return {span.begin(), span.end()};
  }

  const NodePtr a = std::make_shared<Node>(), b = std::make_shared<Node>(), c = std::make_shared<Node>();
  InPlaceLinkedList<Node> list;
};

TEST_F(InPlaceLinkedListTest, RemovesFromAnyPlaceWithoutAllocating) {
  // Each row names the node to remove and the two that must then be joined. The list is reused, so
  // every round has to leave it empty.
  for (const auto& [removed, first, last] : {std::tuple{a, b, c}, {b, a, c}, {c, a, b}}) {
    const Testing::AllocationCounter allocations;
    for (const NodePtr& node : {a, b, c}) list.AddLast(node);
    list.Remove(removed);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_FALSE(list.IsLinked(removed));
    EXPECT_EQ(list.GetNextFor(list.First()), last);
    EXPECT_EQ(list.GetPreviousFor(list.Last()), first);

    list.Remove(list.First());
    list.Remove(list.Last());
    EXPECT_FALSE(list.First() || list.Last() || list.Count());
  }
}

TEST_F(InPlaceLinkedListTest, RefusesWhatWouldBreakTheChain) {
  list.AddLast(a);
  EXPECT_THROW(list.AddLast(a), Engine::InvalidOperationError);
  EXPECT_THROW(list.Remove(b), Engine::InvalidOperationError);
  EXPECT_THROW(list.AddFirst(b), Engine::NotImplementedError);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(InPlaceLinkedListTest, ClearLetsGoOfEveryNodeHoweverLongTheChain) {
  list.AddLast(a);
  for (int i = 0; i < 100'000; ++i) list.AddLast(std::make_shared<Node>());
  list.AddLast(b);
  // The nodes between a and b are owned by the chain alone. Releasing it from one end would nest a
  // destructor call for each of the 100,000 and could exhaust the stack, so links must be undone
  // one at a time.
  list.Clear();
  EXPECT_FALSE(list.First() || list.Last() || list.Count());
  EXPECT_FALSE(list.IsLinked(a) || list.IsLinked(b));
}

TEST_F(InPlaceLinkedListTest, ArrayingGrowsTheArrayAndEmptiesStaleSlots) {
  std::vector<NodePtr> array;
  list.AddLast(a);
  EXPECT_EQ(list.Arraying(array).size(), 1);
  EXPECT_THAT(array, ElementsAre(a, nullptr, nullptr, nullptr));

  array = {c, c, c};
  // The 2 bounds the slots that may be stale: slot 1 is emptied, while slot 2 keeps its c.
  list.Arraying(array, 2);
  EXPECT_THAT(array, ElementsAre(a, nullptr, c));

  array.resize(2);
  list.AddLast(b);
  list.AddLast(c);
  list.Arraying(array);
  EXPECT_THAT(array, ElementsAre(a, b, c, nullptr));
}

TEST_F(InPlaceLinkedListTest, TheSnapshotOutlastsChangesMadeWhileItIsWalked) {
  ArrayCachedInPlaceLinkedList<Node> cached;
  for (int i = 0; i < 3; ++i) cached.AddLast(std::make_shared<Node>());
  // The walk reads the array, not the links, and holds a reference into it. Remove must therefore
  // leave the array alone until the next AsSpan.
  for (const NodePtr& node : cached.AsSpan()) cached.Remove(node);
  EXPECT_THAT(Snapshot(cached), IsEmpty());

  cached.AddLast(a);
  cached.Clear();
  EXPECT_THAT(Snapshot(cached), IsEmpty());
  cached.AddLast(b);
  cached.AddLast(a);
  EXPECT_THAT(Snapshot(cached), ElementsAre(b, a));
  cached.ClearCache();
  EXPECT_THAT(Snapshot(cached), ElementsAre(b, a));
}

}  // namespace
}  // namespace Wexlor::Collections::Internal
