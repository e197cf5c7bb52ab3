/*
 * Holds the generators to fixed numbers, so a given seed must keep producing the same draws. The
 * Random tests compare State1 before and after a call, or with a twin, to see how far the
 * generator has moved. The lot table is driven by a source that merely counts, which makes its
 * weights exactly visible.
 */
#include "foundation/randoms/random.h"

#include <gmock/gmock.h>

#include "foundation/core/recyclable_pool.h"
#include "foundation/randoms/lot_table.h"

namespace Wexlor::Randoms {
namespace {

// The expected numbers come from the published algorithms, written out separately in Python.

TEST(Generators, MatchThePublishedSequences) {
  Splitmix64 mixer(1234567);
  for (const uint64_t expected : {6457827717110365317u, 3203168211198807973u, 9817491932198370423u}) {
    EXPECT_EQ(mixer.Next(), expected);
  }
  // The published sequence starts with 3, the sum before the first step.
  Xoroshiro128Plus generator(1, 2);
  for (const uint64_t expected : {uint64_t{412333834243}, 2360170716294286339u, 9295852285959843169u}) {
    EXPECT_EQ(generator.Next(), expected);
  }
}

TEST(Random, TakesOneStepForEachKindOfDraw) {
  Random random(42);
  EXPECT_EQ(random.NextUlong(), 1420492921613871959u);
  EXPECT_EQ(random.Next(), 1962151222);
  EXPECT_EQ(random.Next(1000), 214);
  // The two state words are the whole state, so the copy carries on the sequence where random
  // stands.
  Random restored(random.State1(), random.State2());
  EXPECT_EQ(restored.Next(-5, 10), 2);
  // The draw supplies a 23-bit fraction, here about 0.154, which is scaled by the width 2 and
  // moved up by 2 to about 2.307.
  EXPECT_EQ(restored.NextFloat(2, 4), 2 * (1289354 * 0x1p-23f) + 2);
}

TEST(Random, DrawsAgainForAValueThatWouldBiasTheResult) {
  // This state yields UINT64_MAX first. The 2^64 possible values do not divide evenly by 3, so
  // accepting the topmost one would favour the remainder 0. It is thrown away, and both generators
  // end up two steps on.
  Random random(18446738576148791255u, 18446738575477702615u);
  Random twin = random;
  ASSERT_EQ(twin.NextUlong(), UINT64_MAX);
  EXPECT_EQ(random.NextUlong(3), twin.NextUlong() % 3);
  EXPECT_EQ(random.State1(), twin.State1());
}

TEST(Random, TakesNoStepForAnEmptyOrRefusedRange) {
  Random random(7);
  const uint64_t state = random.State1();
  EXPECT_EQ(random.NextUlong(0), 0u);
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_THROW(random.Next(-1), Engine::OutOfRangeError);
  EXPECT_THROW(random.Next(5, 4), Engine::OutOfRangeError);
  // The width is 2^31, one more than an int can hold.
  EXPECT_THROW(random.Next(-1, INT32_MAX), Engine::OutOfRangeError);
  EXPECT_THROW(random.NextUlong(2, 1), Engine::OutOfRangeError);
  EXPECT_THROW(random.NextFloat(1, 0), Engine::OutOfRangeError);
  EXPECT_EQ(random.State1(), state);
  // A range with a single possible value still costs a step, unlike an empty one.
  EXPECT_EQ(random.NextUlong(1), 0u);
  EXPECT_NE(random.State1(), state);
  EXPECT_THROW(Random(1, 0), Engine::OutOfRangeError);
}

TEST(LotTable, GivesEachItemAsManyDrawsAsItsWeight) {
  struct Counting : Random {
    using Random::Random;
    uint64_t draws = 0;

    // The draws run 0, 1, 2, 3, 4 and wrap at the total weight of 4: the first three fall to b, 3
    // falls to c and 4 wraps to 0, which is b again. The item a has no weight and is passed over.
    uint64_t NextUlong(uint64_t max) override { return max == 0 ? 0 : draws++ % max; }
  } random(1);
  RecyclablePool<LotTable<char>> pool;
  const auto table = pool.Rent();
  table->Add(0, 'a');
  table->Add(3, 'b');
  table->Add(1, 'c');
  for (const char expected : std::string("bbbcb")) EXPECT_EQ(table->Lot(random), expected);

  // Disposing gives the table back to the pool, and the next one rented must come without the old
  // items.
  table->Dispose();
  EXPECT_THAT([&] { pool.Rent()->Lot(random); }, testing::ThrowsMessage<Engine::InvalidOperationError>(
                                                     "抽選テーブルのアイテムが空もしくはWeightの設定に問題があります"));
}

}  // namespace
}  // namespace Wexlor::Randoms
