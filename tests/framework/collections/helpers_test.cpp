/*
 * Checks the collection helpers on small literal containers. Several calls often run in a row on
 * one container, so an expected value can depend on the lines above it. Dice stands in for the
 * random source and Action for a disposable object; both leave a trace that the tests compare with
 * the expected order. The later tests take the double buffer and the indexing dictionary through
 * filling, handing over and clearing, and load the struct dictionary from JSON text.
 */
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "framework/collections/qn_array_utility.h"
#include "framework/collections/qn_collection_helper.h"
#include "framework/collections/qn_double_buffer.h"
#include "framework/collections/qn_indexing_dictionary.h"
#include "framework/collections/qn_struct_dictionary.h"

namespace Quarn::Core {
namespace {

namespace Helper = QnCollectionHelper;
namespace Arrays = QnArrayUtility;
using testing::ElementsAre;
using testing::IsEmpty;

/// Gives the draws that it is told to, and notes the upper ends that it was asked for.
struct Dice {
  // The lower bound is ignored and `ends` doubles as the draw counter, so one draw more than was
  // scripted makes at() throw.
  int Range(int, int max) {
    ends.push_back(max);
    return draws.at(ends.size() - 1);
  }

  std::vector<int> draws;
  std::vector<int> ends;
};

struct Action final : Engine::IDisposable {
  // An Action made without a function must not be disposed, because calling an empty std::function
  // throws std::bad_function_call.
  explicit Action(std::function<void()> run = nullptr) : run(std::move(run)) {}
  void Dispose() override { run(); }

  std::function<void()> run;
};

TEST(QnCollectionHelper, OnlyNullForAllHoldsOfAnEmptyList) {
  int number = 0;
  using Pointers = std::vector<int*>;
  // A mixed list fails both null checks. The empty list passes as all null, yet All and
  // NotNullForAll refuse it.
  for (const auto& [list, allNull, noneNull] : {std::tuple{Pointers{}, true, false},
                                                {Pointers{nullptr}, true, false},
                                                {Pointers{&number, nullptr}, false, false},
                                                {Pointers{&number}, false, true}}) {
    EXPECT_EQ(Helper::NullForAll(list), allNull);
    EXPECT_EQ(Helper::NotNullForAll(list), noneNull);
    EXPECT_EQ(Helper::All(list, &number), noneNull);
    EXPECT_EQ(Helper::Any(list, &number), !allNull);
  }
  EXPECT_TRUE(Helper::TrueForAll(std::vector{true, true}));
  EXPECT_FALSE(Helper::TrueForAll(std::vector<bool>()));
  EXPECT_TRUE(Helper::IsEmpty(static_cast<const std::set<int>*>(nullptr)));
}

TEST(QnCollectionHelper, FoldsKeepTheFirstValueAndWrap) {
  const std::identity self;
  // NaN loses its comparison and is passed over on the way from 2 to 1. In the next line it comes
  // first and stays, since 1 > NaN is false.
  EXPECT_EQ(Helper::Min(std::vector{2.f, NAN, 1.f}, self, 0), 1);
  EXPECT_TRUE(std::isnan(Helper::Max(std::vector{NAN, 1.f}, self, 0)));
  // The fallback 7 takes no part in the comparison; it is the answer for an empty list.
  EXPECT_EQ(Helper::Max(std::vector{-3, -2}, self, 7), -2);
  EXPECT_EQ(Helper::Max(std::vector<int>(), self, 7), 7);
  // The maximum plus 2 wraps to the minimum plus 1, and adding -1 then gives the minimum.
  EXPECT_EQ(Helper::Sum(std::vector{std::numeric_limits<int>::max(), 2, -1}, self), std::numeric_limits<int>::min());
  EXPECT_EQ(Helper::Count(std::vector{1, 2, 3}, [](int value) { return value > 1; }), 2);
}

TEST(QnCollectionHelper, LooksUpAddsAndRemoves) {
  std::map<char, int> map{{'a', 1}, {'c', 3}};
  EXPECT_FALSE(Helper::TryAdd(map, 'a', 9));
  EXPECT_TRUE(Helper::TryAdd(map, 'b', 2));
  EXPECT_EQ(Helper::TryRemove(map, 'c'), 3);
  EXPECT_EQ(Helper::TryRemove(map, 'c'), std::nullopt);
  EXPECT_THAT(Helper::KeysToArray(map), ElementsAre('a', 'b'));
  // Results follow the order of the requested keys, and the missing 'z' gives a default 0.
  EXPECT_THAT(Helper::ToArray(map, std::string("bza")), ElementsAre(2, 0, 1));
  Helper::RemoveAll(map, std::string("bza"));
  // The map is empty by now, which gives an empty array rather than three zeros.
  EXPECT_THAT(Helper::ToArray(map, std::string("bza")), IsEmpty());

  std::vector list{1, 2, 1, 1};
  // Each listed value takes out its first match: 1 leaves {2, 1, 1}, 5 finds nothing, and the
  // second 1 leaves {2, 1}.
  Helper::RemoveAll(list, std::vector{1, 5, 1});
  EXPECT_THAT(list, ElementsAre(2, 1));
  EXPECT_EQ(Helper::GetValue(list, 2), 0);
  EXPECT_THROW(Helper::GetValue(list, -1), Engine::OutOfRangeError);
}

TEST(QnCollectionHelper, ResizesAndCompacts) {
  std::vector<std::shared_ptr<int>> list(1);
  // The added place gets an object, while the null that was already there stays null.
  EXPECT_TRUE(Helper::ResizeAndCreate(list, 2));
  EXPECT_FALSE(Helper::ResizeAndCreate(list, 2));
  EXPECT_TRUE(Helper::Resize(list, 3));
  EXPECT_THROW(Helper::ResizeAndCreate(list, -1), Engine::OutOfRangeError);
  EXPECT_THAT(list, ElementsAre(nullptr, testing::Pointee(0), nullptr));

  // Just the first row gives memory back: 7 of 16 places used, threshold 15. With 8 used, or with
  // a threshold equal to the capacity, all 16 stay.
  for (auto [count, threshold, capacity] : {std::tuple{7, 15, 7u}, {8, 15, 16u}, {7, 16, 16u}}) {
    std::vector<int> sparse(16, 4);
    // Shrinking by resize keeps the capacity of 16, and the move below carries that buffer into
    // Compaction.
    sparse.resize(count);
    sparse = Helper::Compaction(std::move(sparse), threshold);
    EXPECT_EQ(sparse, std::vector<int>(count, 4));
    EXPECT_EQ(sparse.capacity(), capacity);
  }
}

TEST(QnCollectionHelper, ShufflesFromTheBackAndDrawsByWeight) {
  Dice dice{{0, 2, 0}};
  std::string letters = "abcd";
  // The last letter swaps with place 0 (dbca), the third with itself, the second with place 0
  // (bdca). The ends 4, 3, 2 are exclusive.
  EXPECT_EQ(Helper::Shuffle(letters, dice), "bdca");
  EXPECT_THAT(dice.ends, ElementsAre(4, 3, 2));

  const std::vector weights{0, 3, -5, 1};
  // Negative weights count as zero, so the computed total is 0 + 3 + 1 = 4. Draws 0 to 2 fall to
  // index 1 and draw 3 to index 3; a draw of 4 is beyond the weights and gives -1.
  for (auto [draw, index] : {std::pair{0, 1}, {2, 1}, {3, 3}, {4, -1}}) {
    dice = {{draw, draw}};
    EXPECT_EQ(Helper::Lottery(weights, 9, dice), index);
    EXPECT_EQ(Helper::Lottery(weights, dice), index);
    EXPECT_THAT(dice.ends, ElementsAre(9, 4));
  }
}

TEST(QnCollectionHelper, DisposalsMayChangeTheirContainer) {
  std::string order;
  const auto writing = [&](char letter) { return std::make_shared<Action>([&order, letter] { order += letter; }); };
  std::vector<Engine::DisposablePtr> list{writing('a'), nullptr, writing('b')};
  Helper::DisposeAllReversed(list);
  // This action appends 'c' during the walk and the same pass still reaches it, so the size must
  // be read anew at each step.
  list.push_back(std::make_shared<Action>([&] { list.push_back(writing('c')); }));
  Helper::DisposeAll(list);
  EXPECT_EQ(order, "baabc");

  // The last element runs first and empties the list, so the next index down lies outside it.
  list.back() = std::make_shared<Action>([&] { list.clear(); });
  EXPECT_THROW(Helper::DisposeAllReversed(list), Engine::OutOfRangeError);

  std::map<int, Engine::DisposablePtr> map{{2, writing('y')}, {1, writing('x')}};
  // Key 0 comes first and empties the map, yet x and y are still disposed: the values must be held
  // apart from the map during the walk.
  map[0] = std::make_shared<Action>([&] { map.clear(); });
  Helper::DisposeAll(map);
  Helper::DisposeAll(std::deque{writing('z')});
  EXPECT_EQ(order, "baabcxyz");
}

TEST(QnArrayUtility, SearchesSortsAndClearsSections) {
  std::vector array{5, 1, 3, 1};
  EXPECT_EQ(Arrays::IndexOf(array, 1), 1);
  EXPECT_EQ(Arrays::LastIndexOf(array, 1), 3);
  EXPECT_FALSE(Arrays::Contains(array, 2));
  // Start 1, length 2: {1, 3} is turned round and the outer elements stay.
  Arrays::Sort(array, 1, 2, std::greater());
  EXPECT_THAT(array, ElementsAre(5, 3, 1, 1));
  Arrays::Sort(array);
  // A miss gives the complement of the place for insertion. In {1, 1, 3, 5} the 4 belongs at 3,
  // and ~0 stays distinct from a hit at 0.
  for (auto [target, index] : {std::pair{3, 2}, {4, ~3}, {0, ~0}, {9, ~4}}) {
    EXPECT_EQ(Arrays::BinarySearch(array, target), index);
  }
  EXPECT_THROW(Arrays::Clear(array, 5), Engine::OutOfRangeError);
  // The argument is a count from the front, giving {0, 0, 3, 5}; the 5 above exceeded the four
  // elements.
  Arrays::Clear(array, 2);
  EXPECT_TRUE(Arrays::ArrayEquals(Arrays::Resize(array, 5), std::vector{0, 0, 3, 5, 0}));
  EXPECT_FALSE(Arrays::ArrayEquals<std::vector<int>>(&array, nullptr));
  EXPECT_TRUE(Arrays::IsEmpty(Arrays::Create<int>(-3)));
}

TEST(QnArrayUtility, CastKeepsNullAndRefusesAnotherClass) {
  std::vector<Engine::DisposablePtr> array{nullptr, std::make_shared<Action>()};
  EXPECT_THAT(Arrays::Cast<Action>(array), ElementsAre(nullptr, array[1]));
  array.push_back(std::make_shared<QnHashSetDoubleBuffer<int>>());
  EXPECT_THROW(Arrays::Cast<Action>(array), Engine::InvalidCastError);
}

TEST(QnDoubleBuffer, HandsOverOneBatchAtATime) {
  QnDoubleBuffer<char> buffer(0);
  buffer.Add('a');
  buffer.Add('b');
  // Additions that still wait for Fix do not stop the buffer from being completed.
  EXPECT_TRUE(buffer.IsCompleted());
  buffer.Fix();
  buffer.Add('c');
  EXPECT_THAT(buffer.PrimaryBuffer(), ElementsAre('a', 'b'));
  std::string finalized;
  // Clearing a copy leaves the original filled for the next steps. The waiting 'c' is finalized
  // before the batch in hand.
  QnDoubleBuffer(buffer).Clear([&](char letter) { finalized += letter; });
  EXPECT_EQ(finalized, "cab");
  buffer.Fix();
  EXPECT_THAT(buffer.PrimaryBuffer(), ElementsAre('c'));
  EXPECT_THAT(buffer.BackBuffer(), IsEmpty());

  QnHashSetDoubleBuffer<char> unique;
  unique.Add('a');
  unique.Add('a');
  unique.Fix();
  EXPECT_EQ(unique.Count(), 1);
}

TEST(QnIndexingDictionary, NumbersKeysByFirstAddition) {
  QnIndexingDictionary<char> indices(0);
  // The repeated 'y' keeps its number 0, so 'x' gets 1 and 'z' gets 2.
  indices.AddRange(std::string("yxy"));
  EXPECT_EQ(indices.Add('z'), 2);
  EXPECT_EQ(indices.GetIndex('x'), 1);
  EXPECT_THAT(indices.GetKeys(), ElementsAre('y', 'x', 'z'));
  indices.Clear();
  EXPECT_EQ(indices.GetIndex('x'), -1);
  EXPECT_EQ(indices.Add('z'), 0);
  EXPECT_EQ(QnIndexingDictionary<char>::Comparer::Instance.Compare('a', 'b'), -1);
}

TEST(QnStructDictionary, IsMadeFromAnotherMapOrFromStoredPairs) {
  using Dictionary = QnStructDictionary<int, std::string>;
  const auto read = [](const char* text) { return Dictionary(Engine::JsonReader(Engine::Json::Parse(text))); };
  EXPECT_EQ(read(R"([[1, "a"], [2, "b"]])"), Dictionary(std::map<int, std::string>{{1, "a"}, {2, "b"}}));
  // A key stored twice is an error rather than an overwrite, as is a pair without its value.
  EXPECT_THROW(read(R"([[1, "a"], [1, "b"]])"), Engine::JsonError);
  EXPECT_THROW(read("[[1]]"), Engine::JsonError);
}

}  // namespace
}  // namespace Quarn::Core
