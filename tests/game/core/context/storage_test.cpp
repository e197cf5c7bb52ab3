/*
 * Checks how player progress goes through the preference store: its stored text, what is corrected
 * on reading, and what becomes of text that cannot be read. Tests put raw text under the
 * PlayerStorage key, relaunch so that a new context has to read it, and then save. Unreadable text
 * moves to a numbered key of its own when progress is saved, and old keys of that kind are removed
 * beyond the newest ten.
 */
#include <set>

#include <fmt/core.h>

#include "engine/platform/preference_store.h"
#include "game/core/game_core_test.h"
#include "game/core/storage/player_storage.h"
#include "support/log_capture.h"

namespace Kesto::Brackle {
namespace {

struct StorageTest : GameCoreTest {
  void Relaunch() {
    Restart(CoreProgram());
    CreateContext();
  }

  void RelaunchWith(const std::string& stored) {
    PreferenceStore::Current().SetString("PlayerStorage", stored);
    PreferenceStore::Current().Flush();
    Relaunch();
  }

  static std::string Stored(std::string_view key = "PlayerStorage") {
    return PreferenceStore::Current().GetString(key);
  }
};

TEST_F(StorageTest, ProgressIsStoredInItsFixedFormAndFoundAgain) {
  const auto storage = Context().GetStorage();
  // Until something is saved, each call gives a fresh object, so changes to one are lost unless
  // that same object is passed to SaveStorage.
  EXPECT_NE(Context().GetStorage(), storage);
  storage->SetClearedStageNumber(3);
  storage->SetMedalAmount(MedalAmount(120));
  storage->SetItems({{ItemType::PowerUp, 2}, {ItemType::BounceShot, 1}});
  Context().SaveStorage(storage);
  EXPECT_EQ(Context().GetStorage(), storage);

  Relaunch();
  EXPECT_EQ(Stored(),
            R"({"clearedStageNumber":3,"medalAmount":120,"items":[{"type":0,"count":2},{"type":4,"count":1}]})");
  EXPECT_EQ(Context().GetStorage()->ClearedStageNumber(), 3);
  EXPECT_EQ(Context().GetStorage()->Items().at(1).Type(), ItemType::BounceShot);
}

TEST_F(StorageTest, OnlyTheMedalsAreCorrectedOnReading) {
  RelaunchWith(R"({"clearedStageNumber":-4,"medalAmount":15000,"items":[{"type":77,"count":150}],"later":true})");
  const auto storage = Context().GetStorage();
  EXPECT_EQ(storage->ClearedStageNumber(), -4);
  EXPECT_EQ(storage->MedalAmount().Value, 9999);
  EXPECT_EQ(storage->Items().at(0).Count(), 150);
}

TEST_F(StorageTest, EveryUnreadableProgressIsKeptAsideAndSavingWorksAgain) {
  std::vector<std::string> keptAside;
  // The text must be kept aside whether the game read it before saving or saved without reading.
  // Four texts in two rounds use the numbers 1 to 8, and no earlier one may be overwritten.
  for (const bool isReadFirst : {true, false}) {
    for (const std::string text : {"{\"cleared", "[3]", "null", R"({"clearedStageNumber":2,"items":[null]})"}) {
      SCOPED_TRACE(text);
      RelaunchWith(text);
      const Testing::LogCapture log;
      if (isReadFirst) EXPECT_EQ(Context().GetStorage()->ClearedStageNumber(), 0);
      Context().SaveStorage(std::make_shared<PlayerStorage>());
      keptAside.push_back(text);
      const std::string asideKey = fmt::format("PlayerStorage.unreadable-{}", keptAside.size());
      EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr(fmt::format("\"{}\"", asideKey))));

      Relaunch();
      EXPECT_EQ(Stored(), R"({"clearedStageNumber":0,"medalAmount":0,"items":[]})");
      for (size_t number = 1; number <= keptAside.size(); ++number)
        EXPECT_EQ(Stored(fmt::format("PlayerStorage.unreadable-{}", number)), keptAside[number - 1]);
    }
  }
}

TEST_F(StorageTest, OnlyTheNewestUnreadableProgressIsKeptAndTheNewestHasTheHighestNumber) {
  const std::string prefix = "PlayerStorage.unreadable-";
  const auto keys = [&](const std::vector<int>& numbers) {
    // These two keys share the prefix but are not numbers in the form that the storage writes, so
    // they neither count towards the ten nor get removed.
    std::set<std::string> keys{prefix + "x", prefix + "012"};
    for (const int number : numbers) keys.insert(prefix + std::to_string(number));
    return keys;
  };
  std::vector<int> numbers;
  for (int number = 1; number <= 25; number += 2) numbers.push_back(number);
  numbers.push_back(99);
  for (const std::string& key : keys(numbers)) PreferenceStore::Current().SetString(key, "earlier");
  RelaunchWith("{}");
  Context().SaveStorage(Context().GetStorage());
  // The odd numbers 1 to 25 and 99 make fourteen; dropping 1, 3, 5 and 7 leaves ten. The save
  // prunes them although the stored progress was readable.
  numbers.erase(numbers.begin(), numbers.begin() + 4);
  EXPECT_THAT(PreferenceStore::Current().KeysStartingWith(prefix), testing::ElementsAreArray(keys(numbers)));

  // Numbering goes on from the highest, 99, and does not fill gaps. Passing from two digits to
  // three shows that age is judged by number, since as text 100 sorts before 99.
  for (int number = 100; number <= 111; ++number) {
    const std::string text = fmt::format("{{\"cleared{}", number);
    RelaunchWith(text);
    const Testing::LogCapture log;
    Context().SaveStorage(Context().GetStorage());
    const std::string asideKey = prefix + std::to_string(number);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr(fmt::format("\"{}\"", asideKey))));
    EXPECT_EQ(Stored(asideKey), text);
    numbers.push_back(number);
  }
  numbers.erase(numbers.begin(), numbers.end() - 10);
  EXPECT_THAT(PreferenceStore::Current().KeysStartingWith(prefix), testing::ElementsAreArray(keys(numbers)));
}

}  // namespace
}  // namespace Kesto::Brackle
