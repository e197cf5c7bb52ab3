/*
 * Tests a hash dictionary whose internal arrays are also its stored form. Buckets hold the first
 * slot of a chain, the entry arrays hold hash, next slot, key and value, and freed slots form a
 * chain of their own, so many tests reason about slot numbers. A change invalidates iterators and
 * entry handles, and data read from JSON is checked before use. The last tests cover editing
 * through a pending pair and keys that refer to scene objects.
 */
#include "foundation/collections/serializable_dictionary.h"

#include <map>
#include <random>

#include <gmock/gmock.h>

#include "engine/core/json_records.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Wexlor::Collections {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;
using Numbers = SerializableDictionary<int, int>;

/// Each key has ten times itself as its value.
Numbers WithKeys(std::initializer_list<int> keys) {
  Numbers numbers;
  for (const int key : keys) numbers.Add(key, key * 10);
  return numbers;
}

template <class View>
auto Items(const View& view) {
  std::vector<typename View::value_type> items(view.Count());
  view.CopyTo(items, 0);
  return items;
}

// There is one bucket per slot, so the length of the stored bucket array is the capacity.
size_t CapacityOf(const Numbers& numbers) {
  return Engine::Json::Parse(Engine::ToJson(numbers)).Find("_buckets")->If<Engine::Json::Array>()->size();
}

TEST(SerializableDictionary, AgreesWithAMapThroughChangesTrimsAndReloads) {
  SerializableDictionary<std::string, bool> dictionary;
  std::map<std::string, bool> expected;
  std::mt19937 random(1);
  // The fixed seed repeats the same steps on each run, and 60 keys are few enough for removals and
  // overwrites to hit existing entries often.
  for (int step = 0; step < 3000; ++step) {
    const std::string key = std::to_string(random() % 60);
    if (random() % 3 == 0) {
      ASSERT_EQ(dictionary.Remove(key), expected.erase(key) == 1);
    } else {
      dictionary.Set(key, expected[key] = step % 2 == 0);
    }
    if (step % 70 == 0) dictionary.TrimExcess();
    if (step % 110 == 0) dictionary.Rehash();
    if (step % 50 == 0) dictionary = Engine::FromJson<decltype(dictionary)>(Engine::ToJson(dictionary));
    ASSERT_EQ(dictionary.Count(), std::ssize(expected));
  }
  for (const auto& [key, value] : expected) EXPECT_EQ(dictionary[key], value);
  for (const auto& [key, value] : dictionary) EXPECT_EQ(expected.at(key), value);
}

TEST(SerializableDictionary, KeepsItsStoredForm) {
  Numbers numbers = WithKeys({1, 4, 2});
  numbers.Remove(2);
  // Keys 1 and 4 both fall in bucket 1 of 3, so the bucket points to slot 1, whose next is slot 0.
  // Removing 2 frees slot 2: its hash becomes -1, its key and value are reset and the free list
  // starts there. _count stays 3 because it includes freed slots.
  EXPECT_EQ(
      Engine::ToJson(numbers),
      R"({"_tempKey":0,"_tempValue":0,"_buckets":[-1,1,-1],"_count":3,"_entriesHashCode":[1,4,-1],)"
      R"("_entriesNext":[-1,0,-1],"_entriesKey":[1,4,0],"_entriesValue":[10,40,0],"_freeCount":1,"_freeList":2})");
  EXPECT_EQ(StableHash(std::string("foobar")), 0xBF9CF968);
  // 0 and -0 compare equal, so they must hash alike or equal keys would miss each other.
  EXPECT_EQ(StableHash(Engine::Vector2(0.f, 1.f)), StableHash(Engine::Vector2(-0.f, 1.f)));
}

TEST(SerializableDictionary, GrowsByPrimesAndReusesTheSlotFreedLast) {
  EXPECT_EQ(CapacityOf(WithKeys({1, 2, 3})), 3);
  // A full table doubles and takes the next prime: 3 to 6 gives 7, and 7 to 14 gives 17.
  EXPECT_EQ(CapacityOf(WithKeys({1, 2, 3, 4})), 7);
  Numbers numbers = WithKeys({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(CapacityOf(numbers), 17);
  for (const int key : {2, 7, 4}) numbers.Remove(key);
  // Keys 2, 7 and 4 free slots 1, 6 and 3 in that order, so 9 goes into slot 3, between 3 and 5.
  numbers.Add(9, 90);
  EXPECT_THAT(Items(numbers.Keys()), ElementsAre(1, 3, 9, 5, 6, 8));

  numbers.TrimExcess();
  // Trimming fits the count exactly, without rounding up to a prime.
  EXPECT_EQ(CapacityOf(numbers), 6);
  EXPECT_THAT(Items(numbers.Values()), ElementsAre(10, 30, 90, 50, 60, 80));
  numbers.Clear();
  EXPECT_EQ(CapacityOf(numbers), 6);
  numbers.TrimExcess();
  EXPECT_FALSE(numbers.ContainsKey(1) || numbers.Remove(1));
  EXPECT_TRUE(numbers.GetEntry(1).SetValue(10));
  EXPECT_EQ(CapacityOf(numbers), 3);
}

TEST(SerializableDictionary, CapacitiesStopAtTheLargestPrime) {
  using namespace SerializableDictionaryHashHelpers;
  EXPECT_EQ(GetPrime(7199370), 8639249);
  EXPECT_EQ(GetPrime(2146435070), 2146435070);
  // Twice this value lies beyond the largest prime allowed, so growth stops there; from that prime
  // itself there is no further step and it throws.
  EXPECT_EQ(ExpandPrime(1186785773), 2146435069);
  EXPECT_THROW(ExpandPrime(MaxPrimeArrayLength), Engine::ArgumentError);
  EXPECT_THROW(Numbers(-1), Engine::ArgumentError);
}

TEST(SerializableDictionary, TakesItsOwnValueWhileItGrows) {
  SerializableDictionary<int, std::string> texts;
  texts.Add(0, std::string(100, 'x'));
  // The value comes from the dictionary itself, and adding keys 3, 7 and 17 makes it grow. It has
  // to be taken before the old storage goes.
  for (int key = 1; key < 20; ++key) texts.Add(key, texts[key - 1]);
  EXPECT_EQ(texts[19], texts[0]);
}

TEST(SerializableDictionary, PairsMatchOnlyWithTheirValueAndMisuseThrows) {
  Numbers numbers = WithKeys({1, 2, 3});
  EXPECT_FALSE(numbers.Remove({1, 11}));
  EXPECT_TRUE(numbers.Remove({1, 10}));
  EXPECT_TRUE(numbers.Values().Contains(20));
  // The freed slot holds a reset value of 0, which must not be found.
  EXPECT_FALSE(numbers.ContainsValue(0));

  EXPECT_THROW(numbers[1], Engine::KeyNotFoundError);
  EXPECT_THAT([&] { numbers.Add(2, 0); }, ThrowsMessage<Engine::ArgumentError>(HasSubstr("Argument_AddingDuplicate")));
  EXPECT_THROW(numbers.Keys().Clear(), Engine::NotSupportedError);
  std::vector<std::pair<int, int>> pairs(2);
  EXPECT_THROW(numbers.CopyTo(pairs, 3), Engine::OutOfRangeError);
  // Index 1 is valid but leaves one place for two pairs; index 3 above is outside the array
  // altogether.
  EXPECT_THAT([&] { numbers.CopyTo(pairs, 1); }, ThrowsMessage<Engine::ArgumentError>("Arg_ArrayPlusOffTooSmall"));
}

TEST(SerializableDictionary, AnyChangeEndsWalksAndEntryHandles) {
  for (const auto change : std::initializer_list<void (*)(Numbers&)>{
           [](Numbers& n) { n.Set(1, 0); }, [](Numbers& n) { n.Remove(1); }, [](Numbers& n) { n.Clear(); },
           [](Numbers& n) { n.Rehash(); }, [](Numbers& n) { n.TrimExcess(); }, [](Numbers& n) { n = WithKeys({7, 8}); },
           [](Numbers& n) { Engine::OverwriteFromJson(R"({"_buckets": []})", n); }}) {
    Numbers numbers = WithKeys({1, 4});
    auto walk = numbers.begin();
    const auto entry = numbers.GetEntry(4);
    change(numbers);
    // The iterator keeps its current pair, so reading still works after the change and only
    // advancing fails.
    EXPECT_EQ(*walk, std::pair(1, 10));
    EXPECT_THAT([&] { ++walk; }, ThrowsMessage<Engine::InvalidOperationError>("InvalidOperation_EnumFailedVersion"));
    EXPECT_FALSE(entry.Remove());
  }
  Numbers unused;
  auto walk = unused.begin();
  // Clearing a dictionary that was never filled is no change, so the walk stays valid.
  unused.Clear();
  EXPECT_TRUE(++walk == unused.end());
  EXPECT_THROW(*walk, Engine::InvalidOperationError);
}

TEST(SerializableDictionary, AnEntryHandleWorksOnceUnlessItIsForced) {
  std::optional numbers = WithKeys({1, 4, 7});
  EXPECT_TRUE(numbers->GetEntry(4).Remove());
  const auto entry = numbers->GetEntry(1);
  EXPECT_TRUE(entry.SetValue(11));
  // Setting 11 used the handle up. The forced calls ignore that, but a forced removal still fails
  // once the key is gone.
  EXPECT_FALSE(entry.SetValue(12));
  EXPECT_TRUE(entry.ForceRemove());
  EXPECT_FALSE(entry.ForceRemove());
  // Puts the key back with the value the handle was taken with, 10 rather than 11.
  EXPECT_TRUE(entry.ForceSetValue());
  EXPECT_THAT(Items(*numbers), ElementsAre(std::pair(1, 10), std::pair(7, 70)));

  const auto orphan = numbers->GetEntry(1);
  numbers.reset();
  EXPECT_FALSE(orphan.SetValue(0));
  EXPECT_THROW(orphan.Force(), Engine::MissingReferenceError);
}

TEST(SerializableDictionary, ReportsDamagedDataOnceAndThenRefusesToWork) {
  Numbers sound = WithKeys({1, 4, 2});
  sound.Remove(2);
  // Each piece replaces one field of the sound data. Among them are a slot out of range, a chain
  // under the wrong bucket, slot 1 left unreachable, chains that loop (0 to 1 and back, or free
  // slot 2 to itself) and a free list that disagrees with its count or starts at a live slot.
  for (const char* damage :
       {R"({"_count": 4})", R"({"_count": -1})", R"({"_entriesValue": [1]})", R"({"_entriesNext": [-1]})",
        R"({"_buckets": [-1, 9, -1]})", R"({"_buckets": [-2, 1, -1]})", R"({"_buckets": [1, -1, -1]})",
        R"({"_buckets": [-1, 0, -1]})", R"({"_entriesNext": [1, 0, -1]})", R"({"_entriesNext": [-1, 0, 2]})",
        R"({"_freeCount": 2})", R"({"_freeList": 0})", R"({"_freeList": 3})"}) {
    SCOPED_TRACE(damage);
    Testing::LogCapture log;
    Numbers numbers = sound;
    // Reads into the existing copy, so fields the damage does not name keep their sound values.
    Engine::Codec<Numbers>::Read(numbers, Engine::JsonReader(Engine::Json::Parse(damage)));
    EXPECT_TRUE(numbers.Corrupted());
    EXPECT_THROW(numbers.ContainsKey(1), Engine::InvalidOperationError);
    EXPECT_THROW(numbers.Set(5, 0), Engine::InvalidOperationError);
    EXPECT_THROW(numbers.begin(), Engine::InvalidOperationError);
    EXPECT_THROW(numbers.Rehash(), Engine::InvalidOperationError);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Dictionary corrupted."));
  }
}

TEST(SerializableDictionary, TrimmingKeepsToAnOverriddenComparer) {
  struct ByLastDigit final : Numbers, KeyComparer<int> {
    const KeyComparer<int>& Comparer() const override { return *this; }
    uint32_t GetHashCode(const int& key) const override { return key % 10; }
    bool Equals(const int& a, const int& b) const override { return a % 10 == b % 10; }
  } numbers;
  numbers.Add(13, 1);
  numbers.TrimExcess();
  // 23 finds the entry of 13 only if hash and equality both still come from the override.
  EXPECT_THAT(numbers.TryGetValue(23), Optional(1));
}

struct Reward {
  static void Describe(Engine::TypeBuilder<Reward>& type) { type.Field("medals", &Reward::medals); }
  int medals = 0;
};

TEST(SerializableDictionary, AToolEditsThroughThePendingPair) {
  using RewardPtr = std::shared_ptr<Reward>;
  auto rewards = Engine::FromJson<SerializableDictionary<std::string, RewardPtr>>(
      R"({"_tempKey": "gold", "_tempValue": {"medals": 5}})");
  ISerializableDictionary& tool = rewards;
  EXPECT_FALSE(tool.GetEntryByTempKey()->Exists());
  tool.AddTemp();
  // The values are pointers, so the added reward must not be the object this overwrites, or gold
  // would drop to 2.
  Engine::OverwriteFromJson(R"({"_tempKey": "silver", "_tempValue": {"medals": 2}})", rewards);
  EXPECT_EQ(rewards["gold"]->medals, 5);

  const auto entry = tool.GetEntryAt(0);
  EXPECT_EQ(std::any_cast<std::string>(entry->Key()), "gold");
  // A value of the wrong type or an empty one is refused without using the handle up; Remove
  // succeeds with it later.
  EXPECT_FALSE(entry->SetValue(7) || entry->ForceSetValue(std::any()));
  tool.EntryToTemp(0);
  // The pending pair holds its own copy, so this edit does not reach it and gold comes back with
  // 5.
  rewards["gold"]->medals = 6;
  EXPECT_TRUE(entry->Remove());
  EXPECT_FALSE(tool.EntryIsValid(0));
  tool.AddTemp();
  EXPECT_EQ(rewards["gold"]->medals, 5);

  tool.ResetTemp();
  EXPECT_EQ(std::any_cast<std::string>(tool.GetEntryByTempKey()->Key()), "");
  tool.Clear(true);
  EXPECT_EQ(tool.EntryCount(), 0);
}

struct Scoreboard final : Engine::Component {
  static void Describe(Engine::TypeBuilder<Scoreboard>& type) {
    type.Base<Component>().Field("scores", &Scoreboard::scores);
  }
  SerializableDictionary<Engine::Handle<Engine::SceneObject>, int> scores;
};

using StoredDictionary = Testing::EngineTest;

TEST_F(StoredDictionary, FindsObjectKeysInACopyOfItsOwnerAndAfterTheirDestruction) {
  auto& original = Engine::SceneObject::Create("Board");
  original.AddComponent<Scoreboard>().scores.Add(Engine::SceneObject::Create("Player", original.GetTransform()), 7);

  auto& copy = Engine::Instantiate(original);
  auto& scores = copy.GetComponent<Scoreboard>()->scores;
  // The copied key has to refer to the copy's own Player, and the entry must be found by it
  // although it was added under the original.
  const auto player = copy.Find("Player");
  EXPECT_THAT(scores.TryGetValue(player), Optional(7));
  EXPECT_THROW(scores.ContainsKey(nullptr), Engine::ArgumentNullError);

  Destroy(player);
  RunFrames();
  // A handle to a destroyed object must still hash and compare as before, or its entry could not
  // be removed.
  EXPECT_TRUE(scores.Remove(player));
}

}  // namespace
}  // namespace Wexlor::Collections
