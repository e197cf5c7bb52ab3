#include "app/storage/ks_player_storage.h"

#include "support/engine_test.h"

namespace Kesto::Core {
namespace {

struct Score {
  int best = 7;

  static void Describe(TypeBuilder<Score>& type) { type.Field("best", &Score::best); }
};

class KsPlayerStorageTest : public Testing::EngineTest {
 protected:
  const KsPlayerStorageKey<int> number{"shared"};
  const KsPlayerStorageKey<bool> flag{"shared"};
  const KsPlayerStorageKey<Score> score{"score"};
};

TEST_F(KsPlayerStorageTest, OnlyASaveReachesTheStoreAndAKeyKeepsItsFirstType) {
  EXPECT_EQ(KsPlayerStorage::Get(number, 5), 5);
  KsPlayerStorage::Set(number, 2);
  KsPlayerStorage::Set(flag, false);
  EXPECT_EQ(KsPlayerStorage::Get(number), 2);
  EXPECT_FALSE(KsPlayerStorage::Get(flag));
  EXPECT_FALSE(PreferenceStore::Current().HasKey("shared"));

  KsPlayerStorage::GetSaveScope()->Dispose();
  Restart();
  EXPECT_TRUE(KsPlayerStorage::Get(flag));
  KsPlayerStorage::Delete(number);
  EXPECT_FALSE(KsPlayerStorage::Get(flag));
}

TEST_F(KsPlayerStorageTest, ARecordIsSharedWithTheCacheAndBadTextIsNotCached) {
  EXPECT_EQ(KsPlayerStorage::Get(score), nullptr);
  PreferenceStore::Current().SetString("score", "{");
  EXPECT_THROW(KsPlayerStorage::Get(score), JsonError);

  PreferenceStore::Current().SetString("score", "");
  ++KsPlayerStorage::Get(score)->best;
  KsPlayerStorage::Save();
  EXPECT_EQ(PreferenceStore::Current().GetString("score"), R"({"best":8})");
}

}  // namespace
}  // namespace Kesto::Core
