/*
 * Runs the same checks on two intrusive lists, whose links are stored in the elements themselves.
 * Bead carries the links for both kinds, and the typed fixture fills one list with a, b, c and
 * leaves a second one empty. Most checks change a list and then read it back through Spell, which
 * also compares its count with the walk. Two plain tests at the end cover what belongs to one kind
 * of list.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/collections/qn_linked_list.h"
#include "framework/collections/qn_multiple_linked_list.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

struct Bead final : IQnLinkedListNode<Bead>, IQnMultipleLinkedListNode<Bead> {
  explicit Bead(char letter) : letter(letter) {}

  QnLinkedListNode<Bead>& NodeInfo() override { return node; }
  std::vector<std::shared_ptr<Bead>>& NextNodes() override { return next; }
  std::vector<Bead*>& PrevNodes() override { return prev; }
  void Dispose() { ++disposals; }

  char letter;
  int disposals = 0;
  QnLinkedListNode<Bead> node;
  // Braces with a 2 make two null slots here, since an int does not convert to a pointer. The
  // lists can therefore use index 0 or 1. Forward links own the next bead and backward links are
  // raw, so neighbours do not keep each other alive.
  std::vector<std::shared_ptr<Bead>> next{2};
  std::vector<Bead*> prev{2};
};

std::string Spell(const auto& list) {
  std::string word;
  for (const auto& bead : list) word += bead->letter;
  EXPECT_EQ(list.Count(), std::ssize(word));
  return word;
}

template <class List>
class LinkedListTest : public testing::Test {
 protected:
  static List Make() {
    if constexpr (std::default_initializable<List>) {
      return List();
    } else {
      // The list without a default constructor takes a link index. Both fixture lists get 1, so
      // they compete for the same slot of a bead.
      return List(1);
    }
  }

  // Adding in the order b, c, a still gives "abc", because a goes to the front.
  LinkedListTest() {
    list.Add(b);
    list.AddLast(c);
    list.AddFirst(a);
  }

  std::shared_ptr<Bead> a = std::make_shared<Bead>('a');
  std::shared_ptr<Bead> b = std::make_shared<Bead>('b');
  std::shared_ptr<Bead> c = std::make_shared<Bead>('c');
  List list = Make();
  List other = Make();
};

using Lists = testing::Types<QnLinkedList<Bead>, QnMultipleLinkedList<Bead>>;
TYPED_TEST_SUITE(LinkedListTest, Lists);

TYPED_TEST(LinkedListTest, RemovesAnywhereAndLinksAgainWithoutAllocating) {
  // The middle, first and last places are taken in turn: "abc" becomes "acb", then "cba", and the
  // last case puts a back where it was.
  for (const auto& [bead, after] : {std::pair{this->b, "acb"}, {this->a, "cba"}, {this->a, "cba"}}) {
    const Testing::AllocationCounter allocations;
    EXPECT_TRUE(this->list.Remove(bead));
    EXPECT_FALSE(this->list.Remove(bead));
    this->list.Add(bead);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(Spell(this->list), after);
  }
  EXPECT_EQ(this->list.ToArray(), (std::vector{this->c, this->b, this->a}));
  std::vector<std::shared_ptr<Bead>> array(4);
  // Three elements from place 2 would need five places, but the array has four; from place 1 they
  // just fit.
  EXPECT_THROW(this->list.CopyTo(array, 2), Engine::OutOfRangeError);
  this->list.CopyTo(array, 1);
  EXPECT_EQ(array.back(), this->a);
}

TYPED_TEST(LinkedListTest, RefusesTheElementsOfAnotherList) {
  const auto lone = std::make_shared<Bead>('x');
  this->other.Add(lone);
  EXPECT_FALSE(this->other.Remove(this->b));
  EXPECT_FALSE(this->list.Remove(lone));
  EXPECT_THROW(this->list.Add(lone), Engine::InvalidOperationError);
  EXPECT_THROW(this->list.AddFirst(this->c), Engine::InvalidOperationError);
  EXPECT_EQ(Spell(this->list), "abc");

  // Clear must unlink the beads as well, or the other list would refuse b.
  this->list.Clear();
  this->other.Add(this->b);
  EXPECT_EQ(Spell(this->list) + "/" + Spell(this->other), "/xb");
}

TYPED_TEST(LinkedListTest, AWalkSurvivesRemovals) {
  std::string seen;
  for (const auto& bead : this->list) {
    seen += bead->letter;
    // The fixture gives up its pointer to b, so after the removal the walk itself must keep b
    // alive. On the second round this passes null.
    this->list.Remove(std::exchange(this->b, nullptr));
  }
  EXPECT_EQ(seen, "ab") << "the one that was next in turn is still handed out, and ends the walk";

  seen.clear();
  for (const auto& bead : this->list) {
    seen += bead->letter;
    // The walk has already taken hold of the next bead, so unlinking the current one does not end
    // it.
    this->list.RemoveAll(std::vector{bead});
  }
  EXPECT_EQ(seen + "/" + Spell(this->list), "ac/");
}

TEST(QnLinkedList, DisposeAllKeepsTheElementsAndTheEndOfTheListFreesThem) {
  const auto bead = std::make_shared<Bead>('a');
  {
    QnLinkedList<Bead> list;
    list.Add(bead);
    // Long enough to overflow the stack if each link freed the next.
    for (int i = 0; i < 50'000; ++i) list.Add(std::make_shared<Bead>('b'));
    QnCollectionHelper::DisposeAll(list);
    EXPECT_EQ(bead->disposals, 1);
    EXPECT_TRUE(list.Contains(bead));
  }
  QnLinkedList<Bead> next;
  // The bead outlives the first list through the pointer held here; its links must have been
  // reset, or Add would throw.
  EXPECT_FALSE(next.Contains(bead));
  EXPECT_NO_THROW(next.Add(bead));
}

TEST(QnMultipleLinkedList, KeepsAnOrderForEachIndex) {
  QnMultipleLinkedList<Bead> forwards(0);
  QnMultipleLinkedList<Bead> backwards(1);
  for (char letter : {'a', 'b', 'c'}) {
    const auto bead = std::make_shared<Bead>(letter);
    forwards.AddLast(bead);
    backwards.AddFirst(bead);
  }
  // Takes c out of index 0 alone; the links at index 1 still own it.
  forwards.Remove(*backwards.begin());
  EXPECT_EQ(Spell(forwards) + "/" + Spell(backwards), "ab/cba");
  EXPECT_THROW(QnMultipleLinkedList<Bead>(2).Add(*forwards.begin()), Engine::OutOfRangeError);
}

}  // namespace
}  // namespace Quarn::Core
