/*
 * Checks small value types and array helpers through literal results: slicing and joining, tuples,
 * amounts, a reference into a vector, and a bit array. The tests share no state.
 */
#include <string>
#include <unordered_set>

#include <gmock/gmock.h>

#include "framework/collections/qn_amount.h"
#include "framework/collections/qn_array_pieces.h"
#include "framework/collections/qn_bit_array.h"
#include "framework/collections/qn_ref_key_value_pair.h"
#include "framework/collections/qn_tuple.h"

namespace Quarn::Core {
namespace {

using Pieces = std::vector<std::vector<int>>;

TEST(QnArrayUtility, SlicesAndJoinsBackTogether) {
  const std::vector array{1, 2, 3, 4};
  // The last piece holds what remains, so length 3 gives {1, 2, 3} and {4}, and a length beyond
  // the array gives one piece.
  for (const auto& [length, pieces] :
       {std::pair{2, Pieces{{1, 2}, {3, 4}}}, {3, Pieces{{1, 2, 3}, {4}}}, {9, Pieces{{1, 2, 3, 4}}}}) {
    EXPECT_EQ(QnArrayUtility::Slice(array, length), pieces);
    EXPECT_EQ(QnArrayUtility::Join(pieces), array);
  }
  EXPECT_TRUE(QnArrayUtility::Slice(std::vector<int>(), 2).empty());
  EXPECT_THROW(QnArrayUtility::Slice(array, 0), Engine::ArgumentError);
}

TEST(QnArrayJoiner, RefusesWhatDoesNotFit) {
  QnArrayJoiner<int> joiner(3);
  joiner.Join(std::vector{1, 2});
  // The refused join must not move the fill position, or the 3 below would have no place left.
  EXPECT_THROW(joiner.Join(std::vector{8, 9}), Engine::OutOfRangeError);
  joiner.Join(std::unordered_set{3});
  EXPECT_THAT(joiner.Result(), testing::ElementsAre(1, 2, 3));
}

TEST(QnTuple, HashesItsElementsInOrder) {
  // Each step multiplies by 33 and XORs the next element: 1 * 33 = 33, and 33 ^ 2 = 35. Swapped,
  // 66 ^ 1 = 67.
  EXPECT_EQ(QnTuple(1, 2).HashCode(), 35);
  EXPECT_EQ(QnTuple(2, 1).HashCode(), 67);
  EXPECT_EQ(QnTuple(1, 2, 3).HashCode(), (35 * 33) ^ 3);
  // The multiplication wraps at 32 bits instead of failing.
  EXPECT_EQ(QnTuple(0x7fffffff, 0).HashCode(), 0x7fffffdf);
  EXPECT_NE(QnTuple(0, 33), QnTuple(1, 0)) << "although they hash alike";
  const std::unordered_set keys{QnTuple<>::Create(1, std::string("a"))};
  EXPECT_TRUE(keys.contains(QnTuple(1, std::string("a"))));
}

struct Gold final : QnAmount<Gold, int> {};
struct Price final : QnAmount<Price, int, int> {};

TEST(QnAmount, ComparesAndHashesByValue) {
  Gold some;
  some.Value = 7;
  EXPECT_FALSE(some.Equals(Gold()));
  EXPECT_TRUE(std::unordered_set{some}.contains(some));

  Price price;
  price.Value1 = 1;
  Price dearer = price;
  EXPECT_TRUE(price == dearer);
  dearer.Value2 = 2;
  EXPECT_TRUE(price != dearer);
  // Two values combine as in the tuple: (1 * 33) ^ 2 = 35.
  EXPECT_EQ(std::hash<Price>()(dearer), 35u);
}

TEST(QnRefKeyValuePair, WritesInPlace) {
  std::vector values{1, 2};
  QnRefKeyValuePair<char, int>('k', values, 1).Value() = 5;
  EXPECT_EQ(values[1], 5);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_THROW((QnRefKeyValuePair<char, int>('k', values, 2).Value()), Engine::OutOfRangeError);
}

TEST(QnBitArray, AddressesWholeWords) {
  QnBitArray bits(100);
  // A size of 100 is rounded up to whole words, so indices up to 127 work and 128 throws. A size
  // of 64 gains nothing, and 0 has no words.
  for (int index : {1, 65, 127}) bits.Set(index, true);
  bits.Set(1, false);
  for (int index = 0; index < 128; ++index) EXPECT_EQ(bits[index], index == 65 || index == 127) << index;
  bits.Clear();
  EXPECT_FALSE(bits.Get(65));
  for (auto [size, index] : {std::pair{100, 128}, {100, -1}, {64, 64}, {0, 0}}) {
    EXPECT_THROW(QnBitArray(size).Get(index), Engine::OutOfRangeError) << size << " " << index;
  }
}

}  // namespace
}  // namespace Quarn::Core
