/*
 * Exercises a tree of strings held by shared pointers: moving nodes, walking them, rendering them
 * as text, cloning and indexed access. The fixture builds root with children A and B, and A1 under
 * A; its tests move or read these nodes and compare the walk, flattened into one string. Nodes are
 * created first and attached afterwards, so the order of siblings follows from the order of the
 * SetParent calls.
 */
#include "foundation/collections/tree.h"

#include <gmock/gmock.h>

namespace Wexlor::Collections {
namespace {

using namespace ReadOnlyTreeExtensions;
using testing::ThrowsMessage;

class TreeTest : public testing::Test {
 protected:
  using Node = std::shared_ptr<Tree<std::string>>;

  static Node Add(std::string value, const Node& parent) {
    const Node node = Tree<std::string>::Create(std::move(value));
    node->SetParent(parent);
    return node;
  }

  static std::string Walk(IReadOnlyTree<std::string>& tree) {
    std::string values;
    for (const std::string& value : tree) values += value + " ";
    return values;
  }

  // Declaration order matters here: an initialiser may use only nodes declared before it, and A
  // has to be attached before B.
  Node root = Add("root", nullptr), a = Add("A", root), a1 = Add("A1", a), b = Add("B", root);
};

TEST_F(TreeTest, WalksAndRendersParentsBeforeTheirChildren) {
  EXPECT_EQ(Walk(*root), "root A A1 B ");
  // The node asked is left out of its own rendering, so its children start without indent and a
  // leaf gives an empty string.
  EXPECT_EQ(root->GetTreeString(), "- A\n    - A1\n- B");
  EXPECT_EQ(Walk(*b), "B ");
  EXPECT_EQ(b->GetTreeString(), "");
}

TEST_F(TreeTest, ANodeMovesWithItsSubtreeButNeverIntoIt) {
  // Setting the same parent again moves A behind B, which the walk below shows.
  a->SetParent(root);
  EXPECT_THROW(a->SetParent(a), Engine::ArgumentError);
  EXPECT_THROW(a->SetParent(a1), Engine::ArgumentError);
  EXPECT_EQ(Walk(*root), "root B A A1 ");

  a->SetParent(nullptr);
  EXPECT_EQ(Walk(*root), "root B ");
  EXPECT_EQ(Walk(*a), "A A1 ");
  // A child does not keep its parent alive, so B finds none once the last pointer to root is gone.
  root.reset();
  EXPECT_FALSE(b->Parent());
}

TEST_F(TreeTest, AWalkFailsOnceAListThatItIsInHasChanged) {
  auto walk = root->begin();
  ++walk;
  // This gives up the fixture's pointer to A while the walk stands on it, so the walk itself must
  // keep A's children reachable. The change to root's list is noticed only when the walk comes
  // back to that list after A1.
  std::exchange(a, nullptr)->SetParent(nullptr);
  EXPECT_EQ(*++walk, "A1");
  EXPECT_THROW(++walk, Engine::InvalidOperationError);
}

TEST_F(TreeTest, ACloneIsAnIndependentRoot) {
  const Node clone = Clone(*a);
  (*a)[0].Value = "changed";
  EXPECT_FALSE(clone->Parent());
  EXPECT_EQ(Walk(*clone), "A A1 ");
  EXPECT_TRUE(HasChildren(*clone));
  EXPECT_FALSE(HasChildren((*clone)[0]));
}

TEST_F(TreeTest, ABadIndexIsNamed) {
  EXPECT_THAT([&] { (*root)[-1]; },
              ThrowsMessage<Engine::OutOfRangeError>("Tree child index must be positive value: -1"));
  EXPECT_THAT([&] { (*root)[2]; }, ThrowsMessage<Engine::OutOfRangeError>("Tree child index is out of range: 2 < 2"));
}

TEST(Tree, RendersAValueByItsOwnTextAndNeedsItPresent) {
  struct Item {
    virtual ~Item() = default;
    std::string ToString() const { return "plain"; }
  };
  // ToString is not virtual, so a Labelled held as an Item can give its own text only through
  // ITreeItemToString.
  struct Labelled : Item, ITreeItemToString {
    std::string ToTreeItemString() const override { return "labelled"; }
  };
  using Items = Tree<std::shared_ptr<Item>>;
  const auto root = Items::Create();
  Items::Create(std::make_shared<Item>())->SetParent(root);
  Items::Create(std::make_shared<Labelled>())->SetParent(root);
  EXPECT_EQ(root->GetTreeString(), "- plain\n- labelled");

  Items::Create()->SetParent(root);
  EXPECT_THROW(root->GetTreeString(), Engine::MissingReferenceError);
}

}  // namespace
}  // namespace Wexlor::Collections
