/*
 * Checks small helpers for components, loading, time, vibration, text, collections, angles and
 * encryption. Those that need scene objects, assets, frames or the Android bridge use the engine
 * fixture, while the plain functions are called directly. The cases lean towards the edges:
 * missing or malformed input, overflow, repeated use of pooled objects and failures halfway
 * through.
 */
#include <gmock/gmock.h>

#include "app/storage/ks_crypto.h"
#include "app/util/ks_collection_pool.h"
#include "app/util/ks_collection_util.h"
#include "app/util/ks_component_cache.h"
#include "app/util/ks_debug_menu_behaviour.h"
#include "app/util/ks_math.h"
#include "app/util/ks_parallel_resource_loader.h"
#include "app/util/ks_string_util.h"
#include "app/util/ks_time.h"
#include "app/util/ks_vibrator.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Kesto::Core {
namespace {

using Marker = DebugMenu::KsDebugMenuBehaviour;
using testing::ElementsAre;

class KsUtilitiesTest : public Testing::EngineTest {};

TEST_F(KsUtilitiesTest, ComponentsAreCachedAndDestroyedAsAsked) {
  SceneObject& object = KsSceneObjectUtil::CreatePlainObject("Thing", nullptr, 1);
  EXPECT_THAT([&] { KsSceneObjectUtil::Instantiate<Marker>(object, nullptr, false); },
              testing::ThrowsMessage<Error>("Thing.tmpl に KsDebugMenuBehaviour がアタッチされていません"));

  KsComponentCache<Marker> cache;
  EXPECT_FALSE(cache.Get(object));
  const Handle<Marker> first = KsSceneObjectUtil::GetOrAddComponent<Marker>(object);
  const Handle<Marker> second = object.AddComponent<Marker>();
  // The cache remembers that the earlier lookup found nothing, so components added since stay
  // unseen until a caller passes true to look again.
  EXPECT_FALSE(cache.Get(object));
  EXPECT_EQ(cache.Get(object, true), first);

  KsSceneObjectUtil::DestroyComponent<Marker>(object);
  RunFrames();
  EXPECT_FALSE(KsSceneObjectUtil::IsNull(first));
  EXPECT_EQ(cache.Get(object, true), second);
}

TEST_F(KsUtilitiesTest, TheLoaderWarnsOfWhatIsMissingAndRestoresThePriorityAfterAFailure) {
  WriteAsset("Good.json", "{}");
  WriteAsset("Bad.json", "{");
  const Testing::LogCapture log;
  std::vector<uint32_t> loaded;
  KsParallelResourceLoader loader;
  // The id is raised before use, so the paths get 1, 2 and 3. A missing asset costs a warning and
  // its callback is skipped, whereas the malformed one fails the whole task, and that error
  // surfaces at GetResult.
  for (uint32_t id = 0; const char* path : {"Good", "Missing", "Bad"}) {
    loader.AddRequest<Template>(++id, path, [&](uint32_t done, Handle<Template>) { loaded.push_back(done); });
  }
  const Task<> all = loader.AsyncLoad();
  RunFrames();
  EXPECT_THROW(all.GetResult(), AssetError);
  EXPECT_THAT(loaded, ElementsAre(1));
  EXPECT_THAT(log.Warnings(), ElementsAre("ロードに失敗 : ID = 2 Path = Missing"));
  EXPECT_EQ(Assets::BackgroundLoadingPriority(), LoadingPriority::BelowNormal);
}

TEST_F(KsUtilitiesTest, TheClockFollowsTheServerOnceItHasItsTime) {
  KsTime::SetServerTime(1000);
  // One frame of 2.5 seconds passes, so 1000 seconds from the server become 1000000 + 2500
  // milliseconds.
  RunFrames(1, 2.5);
  EXPECT_EQ(KsTime::NowUnixTimeMillis(), 1002500);
  EXPECT_EQ(KsTime::GetTimeSpanToNow(1000).count(), 2500);
  KsTime::ClearServerTime();
  EXPECT_EQ(KsTime::ToSerializedText(KsTime::Now()), "2026-01-01T00:00:02Z");

  // A time before the epoch must round down into 1969 and not towards zero. The quoted letters are
  // copied as they are and not read as minutes.
  EXPECT_EQ(KsTime::FormatUnixTime(-1, "dd.MM.yyyy 'mm' HH:mm:ss"), "31.12.1969 mm 23:59:59");
  EXPECT_EQ(KsTime::ParseSerializedText("1970-01-01T02:00:05+02:00").utc.time_since_epoch().count(), 5000);
  EXPECT_EQ(KsTime::ToString(KsTime::ParseSerializedText(""), KsTimeFormatType::Date), "0001-01-01");
  EXPECT_THROW(KsTime::ParseSerializedText("2026-02-30"), FormatError);
  EXPECT_THROW(KsTime::GetFormat(static_cast<KsTimeFormatType>(5)), ArgumentError);
}

TEST_F(KsUtilitiesTest, TheVibratorUsesEffectsFromApiLevel26AndReleasesEveryObject) {
  RecordingBridge& older = host.AddBridge(25);
  // The duration is cut to whole milliseconds, so 2.5 becomes 2.
  KsAndroidVibrator(older).Vibrate(0.0025f);
  EXPECT_THAT(older.Calls(), ElementsAre("activity.getSystemService(\"vibrator\")", "getSystemService.vibrate(2L)"));

  RecordingBridge& newer = host.AddBridge(26);
  KsVibrator::GetOrCreateInstance()->Vibrate(0.05f);
  EXPECT_THAT(newer.Calls(), ElementsAre(testing::_, "android.os.VibrationEffect.createOneShot(50L, -1)",
                                         "getSystemService.vibrate(createOneShot)"));
  // The refusal comes after the effect object has been created, so the error path has to release
  // that object too, or the final count would not be zero.
  newer.Refuse("vibrate");
  EXPECT_THROW(KsVibrator::Instance()->Vibrate(1), InvalidOperationError);
  KsVibrator::Instance()->Dispose();
  EXPECT_EQ(newer.UnreleasedObjectCount(), 0);
}

TEST(KsStringUtil, ParsesWholeTextsAndClampsWithTheMinimumLast) {
  // The whole text must be a number, apart from spaces around it and a sign. 2147483648 is one
  // above the largest int, so it gives the fallback and does not wrap.
  for (auto [text, value] : {std::pair{"12a", 7}, {"", 7}, {" +12 ", 12}, {"-3", -3}, {"2147483648", 7}}) {
    EXPECT_EQ(KsStringUtil::ParseInt(text, 7), value) << text;
  }
  std::vector<int> seen;
  const auto note = [&](int value) { seen.push_back(value); };
  EXPECT_TRUE(KsStringUtil::TryParseIntAction("150", note, 0, 100));
  // With the bounds crossed, 5 is first lowered to 3 and then raised to 10, so the minimum wins.
  EXPECT_TRUE(KsStringUtil::TryParseIntAction("5", note, 10, 3));
  EXPECT_FALSE(KsStringUtil::TryParseIntAction("x", note));
  EXPECT_THAT(seen, ElementsAre(100, 10));
  EXPECT_EQ(KsStringUtil::FormatCallerInfo("Scripts/Boot.src", 42, "Launch"), "Launch (Boot.src:L42)");
}

TEST(KsCollections, PoolsAndListOperations) {
  KsStringBuilderPool::GetScoped()->append("left over");
  EXPECT_EQ(*KsStringBuilderPool::Get(), "");
  QueuePool<int>::GetScoped()->push(1);
  EXPECT_TRUE(QueuePool<int>::Get()->empty());
  // Unlike the two pools above, the general one hands a collection back with its old contents, so
  // whoever takes one must clear it.
  KsCollectionPool<std::vector<int>>::GetScoped()->push_back(1);
  EXPECT_EQ(KsCollectionPool<std::vector<int>>::Get()->size(), 1u);

  std::vector list{1, 2, 3, 4};
  // The last element, 4, fills the gap at index 1. Nothing else moves, but the order of the list
  // is not kept.
  KsCollectionUtil::RemoveSwapAt(list, 1);
  EXPECT_THAT(list, ElementsAre(1, 4, 3));
  EXPECT_THROW(KsCollectionUtil::RemoveSwapAt(list, 3), OutOfRangeError);
  EXPECT_THAT(KsCollectionUtil::Shuffle(list), testing::UnorderedElementsAre(1, 3, 4));
}

TEST(KsMath, NormalisesAngles) {
  // 540 less a full turn is 180, which stays positive, while 270 becomes -90.
  for (auto [degrees, normal] : {std::pair{540.f, 180.f}, {-90.f, -90.f}, {270.f, -90.f}}) {
    EXPECT_EQ(KsMath::NormalizeDegs(degrees), normal);
  }
}

TEST(KsCrypto, RepeatsItsKeyAndRefusesAnEmptyOne) {
  // The two key bytes are used in turn, so the third letter meets the first again: 0x63 ^ 0x01 =
  // 0x62.
  EXPECT_THAT(KsCrypto::EncryptXor("abc", "\x01\x02"), ElementsAre(0x60, 0x60, 0x62));
  EXPECT_THROW(KsCrypto::EncryptXor("a", ""), OutOfRangeError);
}

}  // namespace
}  // namespace Kesto::Core
