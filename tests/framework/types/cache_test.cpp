/*
 * Checks two caches that count the users of each value, one plain and one for use by several
 * threads. Typed tests run the shared rules on both: adding or referencing raises the count, and
 * Remove hands the value back with the last user. The last test lets four threads compete for one
 * key.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/types/qn_cache_manager.h"
#include "framework/types/qn_thread_safe_cache_manager.h"

namespace {

struct Key final : Quarn::Core::IQnCacheKey {
  Key(int number) : number(number) {}
  // Keys of 0 and below are invalid, which the tests use for refused additions and empty lookups.
  bool IsValid() const override { return number > 0; }
  bool operator==(const Key& other) const { return number == other.number; }
  int number;
};

}  // namespace

template <>
struct std::hash<Key> {
  size_t operator()(const Key& key) const { return key.number; }
};

namespace Quarn::Core {
namespace {

using Result = QnAddOrReferenceResult;
using testing::ElementsAre;

struct Value final : IQnCacheValue {
  explicit Value(bool isPermanent = false) : isPermanent(isPermanent) {}
  QnCacheContext& Context() override { return context; }
  bool IsPermanently() const override { return isPermanent; }

  QnCacheContext context;
  bool isPermanent;
  // Atomic because the evicting thread may write it while another thread, still holding the value,
  // reads it.
  std::atomic<int> evictions = 0;
};

using PlainCache = QnCacheManager<Key, Value>;
using ThreadSafeCache = QnThreadSafeCacheManager<Key, Value>;

template <class Cache>
struct CacheTest : testing::Test {
  Cache cache;
  std::shared_ptr<Value> value = std::make_shared<Value>();
};

using Caches = testing::Types<PlainCache, ThreadSafeCache>;
TYPED_TEST_SUITE(CacheTest, Caches);

TYPED_TEST(CacheTest, AValueLeavesWithItsLastUser) {
  auto& cache = this->cache;
  EXPECT_EQ(cache.AddOrReference(1, this->value), Result::Add);
  EXPECT_EQ(cache.AddOrReference(1, std::make_shared<Value>()), Result::Reference);
  EXPECT_EQ(cache.Reference(1), this->value);
  EXPECT_THAT(cache.Gets(std::vector<Key>{2, 1, 0}), ElementsAre(nullptr, this->value, nullptr));
  EXPECT_THAT(cache.GetAll(), ElementsAre(this->value));

  EXPECT_FALSE(cache.Remove(1));
  EXPECT_FALSE(cache.Remove(1));
  // One Add and two References make three users, so the third Remove returns the value. Gets and
  // GetAll above must not have raised the count.
  EXPECT_EQ(cache.Remove(1), this->value);
  EXPECT_FALSE(cache.Remove(1));
  EXPECT_THAT(cache.Gets(std::vector{Key(1)}), testing::IsEmpty());
}

TYPED_TEST(CacheTest, ForceIgnoresTheCountAndNothingBadGetsIn) {
  auto& cache = this->cache;
  EXPECT_EQ(cache.AddOrReference(0, this->value), Result::Failed);
  EXPECT_THROW(cache.AddOrReference(1, nullptr), Engine::MissingReferenceError);
  cache.AddOrReference(1, this->value);
  cache.Reference(1);
  EXPECT_EQ(cache.ForceRemove(1), this->value);
  // ForceRemove leaves the count at 2. It also shows that the refused null added nothing under
  // this key, as counting began with the value.
  EXPECT_EQ(this->value->context.ReferenceCount, 2);
  EXPECT_EQ(cache.Count(), 0);
}

TYPED_TEST(CacheTest, OnlyThePlainCacheKeepsAPermanentValue) {
  constexpr bool IsKept = std::same_as<TypeParam, PlainCache>;
  const auto permanent = std::make_shared<Value>(true);
  this->cache.AddOrReference(1, permanent);
  this->cache.Reference(1);
  // The plain cache does not count users of a permanent value, so it stays at 1 and neither
  // removal takes it out. The other cache counts to 2, and Remove lowers that to 1 before
  // ForceRemove takes the value.
  EXPECT_EQ(permanent->context.ReferenceCount, IsKept ? 1 : 2);
  EXPECT_FALSE(this->cache.Remove(1));
  EXPECT_EQ(this->cache.ForceRemove(1), IsKept ? nullptr : permanent);
  EXPECT_EQ(this->cache.Count(), IsKept ? 1 : 0);
}

TEST(ThreadSafeCache, NeverHandsBackAValueThatAnotherThreadHolds) {
  ThreadSafeCache cache;
  std::atomic<int> added = 0;
  std::atomic<int> evicted = 0;
  std::atomic<int> lostWhileHeld = 0;
  const auto release = [&] {
    if (const auto value = cache.Remove(1)) {
      // Remove returns the value just to the thread that drops the last use, so the number of
      // evictions must match the number of additions.
      ++value->evictions;
      ++evicted;
    }
  };
  const auto work = [&](bool adds) {
    for (int round = 0; round < 20000; ++round) {
      if (adds) {
        if (cache.AddOrReference(1, std::make_shared<Value>()) == Result::Add) ++added;
        release();
      } else if (const auto held = cache.Reference(1)) {
        std::this_thread::yield();
        // While this thread holds a use, the key must still lead to the same value and nobody may
        // have evicted it. The yield gives other threads a chance to interfere first.
        if (cache.Get(1) != held || held->evictions > 0) ++lostWhileHeld;
        release();
      } else {
        cache.GetAll();
      }
    }
  };
  {
    // The jthreads join when this block ends, so the totals are read after the work is done.
    std::vector<std::jthread> threads;
    for (const bool adds : {true, true, false, false}) threads.emplace_back(work, adds);
  }
  EXPECT_EQ(lostWhileHeld, 0);
  EXPECT_EQ(added, evicted);
  EXPECT_EQ(cache.Count(), 0);
}

}  // namespace
}  // namespace Quarn::Core
