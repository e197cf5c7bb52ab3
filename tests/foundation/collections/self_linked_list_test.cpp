/*
 * Tests a list that links elements through their own base class and does not own them. Walking
 * both ways after a change shows that forward and backward links agree. An element belongs to one
 * list at a time and leaves it when destroyed.
 */
#include "foundation/collections/self_linked_list.h"

#include <gmock/gmock.h>

namespace Wexlor::Collections {
namespace {

struct Letter : SelfLinkedListNodeBase<Letter> {
  explicit Letter(char letter) : value(letter) {}

  char value;
};

class SelfLinkedListTest : public testing::Test {
 protected:
  /// Forwards, then backwards.
  std::string Walk() const {
    std::string letters;
    for (const Letter& letter : list) letters += letter.value;
    letters += '|';
    for (Letter* letter = list.Last(); letter; letter = letter->GetPrevNode()) letters += letter->value;
    return letters;
  }

  // Declared before the list, so the elements outlive it.
  Letter a{'a'}, b{'b'}, c{'c'}, d{'d'};
  SelfLinkedList<Letter> list{std::array{&a, &b}};
};

TEST_F(SelfLinkedListTest, LinksAtEitherEndAndInBetween) {
  list.AddBefore(a, c);
  list.AddAfter(a, d);
  EXPECT_EQ(Walk(), "cadb|bdac");
  EXPECT_TRUE(list.Remove(&b) && list.Remove(&c));
  list.AddFirst(b);
  EXPECT_EQ(Walk(), "bad|dab");
  EXPECT_EQ(list.Find([](const Letter& letter) { return letter.value != 'b'; }), &a);

  std::array<Letter*, 4> copy{};
  list.CopyTo(copy, 1);
  EXPECT_THAT(copy, testing::ElementsAre(nullptr, &b, &a, &d));
  // Three elements do not fit in the two slots left from index 2.
  EXPECT_THROW(list.CopyTo(copy, 2), Engine::OutOfRangeError);
}

TEST_F(SelfLinkedListTest, LeavesAnotherListsElementsAlone) {
  SelfLinkedList<Letter> other;
  other.Add(c);
  EXPECT_FALSE(list.Remove(&c) || list.Remove(nullptr) || list.Contains(&c));
  EXPECT_THAT([&] { list.Add(c); }, testing::ThrowsMessage<Engine::InvalidOperationError>(
                                        "Cannot add because it is already managed in the list."));
  EXPECT_THROW(list.AddAfter(c, d), Engine::InvalidOperationError);
  other.Clear();
  list.Add(c);
  EXPECT_EQ(Walk(), "abc|cba");
}

TEST_F(SelfLinkedListTest, SurvivesRemovalDuringAWalkAndTheDeathOfAnElement) {
  // The element dies at the end of this statement and has to unlink itself, or the list would keep
  // a dangling pointer.
  list.AddAfter(a, *std::make_unique<Letter>('x'));
  EXPECT_EQ(list.Count(), 2);
  std::string visited;
  for (Letter& letter : list) {
    visited += letter.value;
    // The walk must still find its way to b after a has been unlinked.
    list.Remove(&letter);
  }
  EXPECT_EQ(visited, "ab");
  EXPECT_EQ(Walk(), "|");
}

}  // namespace
}  // namespace Wexlor::Collections
