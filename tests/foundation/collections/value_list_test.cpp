/*
 * Checks how a growable list of values sizes its storage and resets the slots it gives up.
 */
#include "foundation/collections/value_list.h"

#include <gtest/gtest.h>

namespace Wexlor::Collections {
namespace {

TEST(ValueList, DoublesWhenAddedToAndGrowsExactlyWhenResized) {
  // Requests below 4 are raised to 4, while 5 is taken exactly.
  for (const auto [asked, given] : {std::pair{-1, 4}, {0, 4}, {4, 4}, {5, 5}}) {
    EXPECT_EQ(ValueList<int>(asked).Capacity(), given);
  }
  ValueList<int> list(0);
  for (int i = 1; i <= 5; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  list.Resize(9);
  EXPECT_EQ(list.Capacity(), 9);
  // Nine elements are in use, so the request for 2 leaves nine slots.
  list.SetCapacity(2);
  EXPECT_EQ(list.Deconstruct().first.size(), 9u);
  EXPECT_EQ(list[4], 5);
}

TEST(ValueList, ResetsTheSlotsThatItGivesUp) {
  ValueList<int> list(0);
  for (int i = 1; i <= 3; ++i) list.Add() = i;
  list.Resize(1);
  EXPECT_EQ(list[0], 1);
  // Indexing is bounded by the capacity of 4, not by the count, so given-up slots can still be
  // read.
  EXPECT_EQ(list[1] + list[2], 0);
  list.Clear();
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(list.Count(), 0);
  for (const int index : {-1, 4}) EXPECT_THROW(list[index], Engine::OutOfRangeError);
  EXPECT_THROW(list.Resize(-1), Engine::OutOfRangeError);
  EXPECT_THROW(ValueList<int>()[0], Engine::MissingReferenceError);
}

}  // namespace
}  // namespace Wexlor::Collections
