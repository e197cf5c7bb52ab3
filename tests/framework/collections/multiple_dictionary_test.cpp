/*
 * Checks a dictionary that keeps a collection of values under each key, once with lists and once
 * with hash sets. Each test fills a map, removes by key, value, pair or predicate, and follows the
 * count, which is of values and not of keys.
 */
#include <string>

#include <gmock/gmock.h>

#include "framework/collections/qn_multiple_dictionary.h"

namespace Quarn::Core {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(QnMultipleDictionary, FindsValuesAndDropsAKeyWithItsLastOne) {
  QnDictionaryList<char, std::string> map(4);
  map.Add('k', "a");
  map.Add({'k', "b"});
  map.Add('j', std::vector<std::string>{"a"});
  // An empty collection still registers its key, but adds nothing to the count or to the walk over
  // pairs.
  map.Add('e', std::vector<std::string>{});
  EXPECT_EQ(map.Count(), 3);
  EXPECT_TRUE(map.ContainsKey('e'));
  EXPECT_THAT(map.FindKeys("a"), UnorderedElementsAre('k', 'j'));
  EXPECT_EQ(map.FindKey("b", '?'), 'k');
  EXPECT_EQ(map.FindKey("z", '?'), '?');

  std::vector<std::pair<char, std::string>> pairs;
  for (const auto& pair : map) pairs.push_back(pair);
  EXPECT_THAT(pairs, UnorderedElementsAre(Pair('k', "a"), Pair('k', "b"), Pair('j', "a")));

  // The source is the very list being extended, so {a, b} must become {a, b, a, b} without reading
  // its own additions. Removing "a" then takes the first one.
  map.Add('k', *map.GetValueCollection('k'));
  EXPECT_TRUE(map.Remove('k', "a"));
  EXPECT_THAT(*map.GetValueCollection('k'), ElementsAre("b", "a", "b"));
  EXPECT_TRUE(map.Remove('k'));
  EXPECT_FALSE(map.Remove('j', "b"));
  EXPECT_TRUE(map.Remove({'j', "a"}));
  EXPECT_EQ(map.GetValueCollection('j'), nullptr);
  EXPECT_EQ(map.Count(), 0);
}

TEST(QnMultipleDictionary, CountsOnlyWhatASetReallyTook) {
  QnDictionaryHashSet<char, int> map(0);
  map.Add('k', 1);
  map.Add('k', 1);
  // Five additions in all leave two values, so the count must follow what the set accepted.
  map.Add('k', std::vector{1, 2, 2});
  EXPECT_EQ(map.Count(), 2);
  EXPECT_THAT(map.ToArray(), UnorderedElementsAre(1, 2));
  EXPECT_TRUE(map.Contains('k', 2));
}

TEST(QnMultipleDictionary, AFailingPredicateRemovesNothingNowOrLater) {
  QnDictionaryList<char, int> map(0);
  map.Add('k', std::vector{1, 2, 3});
  map.Add('j', 3);
  // The predicate accepts 1 and 2 and throws at 3, yet all four values stay.
  EXPECT_THROW(map.Remove('k', [](int value) { return value < 3 ? true : throw Engine::Error(); }), Engine::Error);
  EXPECT_EQ(map.Count(), 4);

  // Had the failed call left marks behind, 1 and 2 would go now. Key 'j' loses its one value and
  // disappears.
  map.Remove([](int value) { return value == 3; });
  EXPECT_THAT(map.ToArray(), ElementsAre(1, 2));
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(std::ranges::distance(map.Keys()), 1);
}

}  // namespace
}  // namespace Quarn::Core
