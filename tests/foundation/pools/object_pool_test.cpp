/*
 * Checks the order in which the pool calls its four callbacks by comparing the trace they leave.
 * TakeTrace empties the record, so each comparison covers only what happened since the one before.
 * Through onDestroy a test can throw or call back into the pool in the middle of a walk.
 */
#include "foundation/pools/object_pool.h"

#include <string>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

namespace Wexlor {
namespace {

struct Item : ObjectPoolNodeBase<Item> {
  char name = '?';
};

/// Items are named a, b, c as they are made. The trace has + for made, > for handed out, < for given back and - for
/// discarded.
class ObjectPoolTest : public testing::Test {
 protected:
  ObjectPool<Item> MakePool(int limit) {
    // The callbacks point to the fixture, and the letters run on across its pools: if a first pool
    // has made a, the next one starts with b.
    return {[this] {
              auto item = std::make_shared<Item>();
              item->name = _nextName++;
              Note('+', *item);
              return item;
            },
            [this](Item& item) { Note('>', item); }, [this](Item& item) { Note('<', item); },
            [this](Item& item) {
              Note('-', item);
              if (onDestroy) onDestroy(item);
            },
            limit};
  }

  std::string TakeTrace() { return std::exchange(_trace, {}); }

  std::function<void(Item&)> onDestroy;

 private:
  void Note(char what, const Item& item) { _trace += {what, item.name}; }

  std::string _trace;
  char _nextName = 'a';
};

TEST_F(ObjectPoolTest, ReusesWhatWasGivenBackLastWithoutAllocating) {
  auto pool = MakePool(2);
  const auto a = pool.Pop(), b = pool.Pop();
  EXPECT_EQ(TakeTrace(), "+a>a+b>b");

  // Counting starts once both items exist. The trace that follows has 8 characters, few enough for
  // the in-place storage of common strings, so it adds no allocation itself.
  const Testing::AllocationCounter allocations;
  pool.Push(a);
  pool.Push(b);
  EXPECT_EQ(pool.UnusedCount(), 2);
  EXPECT_EQ(pool.TryPop(), b);
  EXPECT_EQ(pool.Pop(), a);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(TakeTrace(), "<a<b>b>a");
}

TEST_F(ObjectPoolTest, TheLimitBindsEverythingButPop) {
  auto none = MakePool(0);
  EXPECT_EQ(none.TryPop(), nullptr);
  EXPECT_NE(none.Pop(), nullptr);
  TakeTrace();

  auto pool = MakePool(3);
  pool.Pop();
  // The used b counts towards the limit of 3, so a request for 5 makes only c and d. The request
  // for 2 is then already met.
  pool.Reserve(5);
  pool.Reserve(2);
  EXPECT_EQ(TakeTrace(), "+b>b+c+d");
  // Shrink counts used objects too: b, c and d are three, so one idle object goes. The lowest
  // possible limit then takes c but leaves b, which is in use.
  pool.Shrink(2);
  EXPECT_EQ(TakeTrace(), "-d");
  pool.Shrink(std::numeric_limits<int>::min());
  EXPECT_EQ(TakeTrace(), "-c");
  EXPECT_EQ(pool.UsedCount(), 1);
}

TEST_F(ObjectPoolTest, TakesInAStrayObjectButNoIdleOrForeignOne) {
  auto pool = MakePool(9), other = MakePool(9);
  const auto idle = pool.Pop(), foreign = other.Pop();
  pool.Push(idle);
  TakeTrace();
  EXPECT_THROW(pool.Push(idle), Engine::InvalidOperationError);
  EXPECT_THROW(pool.Push(foreign), Engine::InvalidOperationError);
  // Removing an object that belongs to another pool does nothing. Its own pool lets it go without
  // a callback, and only then can a different pool take it in.
  pool.Remove(*foreign);
  EXPECT_TRUE(other.IsManaged(*foreign));
  other.Remove(*foreign);
  EXPECT_FALSE(other.IsManaged(*foreign));
  EXPECT_EQ(TakeTrace(), "");

  pool.Push(foreign);
  EXPECT_EQ(pool.Pop(), foreign);
}

TEST_F(ObjectPoolTest, ClearDiscardsUsedThenIdleObjectsAndStopsAtAnError) {
  auto pool = MakePool(9);
  // The weak pointer leaves the pool as the sole owner, so its expiry shows that the pool has
  // released a.
  const std::weak_ptr<Item> a = pool.Pop();
  pool.Reserve(3);
  TakeTrace();
  onDestroy = [](Item& item) {
    if (item.name == 'c') throw Engine::IoError();
  };
  EXPECT_THROW(pool.Clear(), Engine::IoError);
  EXPECT_EQ(TakeTrace(), "-a-b-c");
  EXPECT_TRUE(a.expired());
  // The error at c leaves both idle objects in the pool, including b, whose callback has already
  // run. That is why Dispose reports b a second time.
  EXPECT_EQ(pool.UnusedCount(), 2);

  onDestroy = nullptr;
  pool.Dispose();
  EXPECT_EQ(TakeTrace(), "-b-c");
  EXPECT_EQ(pool.UnusedCount(), 0);
}

TEST_F(ObjectPoolTest, ADestroyCallbackMayRemoveObjectsDuringTheWalk) {
  auto pool = MakePool(9);
  pool.Pop();
  Item& b = *pool.Pop();
  pool.Pop();
  TakeTrace();
  onDestroy = [&](Item& item) {
    // While a is being discarded, b leaves the pool, so the walk must skip it and carry on with c.
    // Removing the current item as well must not upset the walk.
    if (item.name == 'a') pool.Remove(b);
    pool.Remove(item);
  };
  pool.Clear();
  EXPECT_EQ(TakeTrace(), "-a-c");
}

TEST_F(ObjectPoolTest, AnObjectOutlivesItsPoolAndCanJoinAnother) {
  // The first pool ends with this statement without discarding the item, as the missing minus sign
  // in the trace shows.
  const auto survivor = MakePool(1).Pop();
  auto pool = MakePool(1);
  pool.Push(survivor);
  EXPECT_EQ(TakeTrace(), "+a>a<a");
}

}  // namespace
}  // namespace Wexlor
