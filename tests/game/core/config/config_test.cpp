#include "app/app_types.h"
#include "app/boot/ks_boot.h"
#include "app/ui/ui_types.h"
#include "foundation/foundation_types.h"
#include "game/core/config/gyro_config.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/item_config.h"
#include "game/core/config/sling_level_config.h"
#include "game/core/config/stage_config.h"
#include "game/core/game_core_test.h"
#include "game/core/startup/startup_hooks.h"
#include "game/core/util/resource_helper.h"
#include "support/log_capture.h"

namespace Kesto::Brackle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ConfigTest : GameCoreTest {
  ConfigTest() {
    WriteAsset("Test/Stage.json", R"({"components": {"GameHierarchyRoot": {}}})");
    WriteAsset("Test/Bare.json", "{}");
    WriteAsset("Test/Stages.json", R"({"stagePaths": ["Test/Stage"], "remainShotMedalBonus": 3})");
    WriteAsset("Test/Levels.json", R"({"slingLevels": [{"level": 1, "minY": 50, "maxY": 150}]})");
  }

  /// Starts the application anew, with this value in its remote config.
  void LaunchWith(const std::string& key, const Json& value) {
    dataFolder.Write("remote_config.json", Json(Json::Members{{key, value}}).ToString());
    Restart({.types = {&Wexlor::FoundationTypes(), &Core::AppTypes(), &UI::UiTypes(), &GameCoreTypes()},
             .onLoad = App::Init::StartupHooks::OnStartup});
    Finish(Core::KsBoot::LaunchAsync());
    CreateContext();
  }

  Handle<StageConfig> LoadStages() {
    return Finish(Context().LoadRemoteConfig<StageConfig>(StageConfig::RemoteConfigKey, "Test/Stages",
                                                          &StageConfig::CheckRoots<GameHierarchyRoot>));
  }

  Handle<SlingLevelConfig> LoadLevels() {
    return Finish(Context().LoadRemoteConfig<SlingLevelConfig>(SlingLevelConfig::RemoteConfigKey, "Test/Levels"));
  }
};

TEST_F(ConfigTest, ALoadedAssetIsFoundByItsClassUntilItIsRemoved) {
  WriteAsset("Test/Gyro.json", R"({"enable": true})");
  EXPECT_THROW(Context().GetConfig<GyroConfig>()->Enable(), MissingReferenceError);
  const auto gyro = Finish(Context().LoadConfig<GyroConfig>("Test/Gyro"));
  EXPECT_TRUE(Context().GetConfig<GyroConfig>()->Enable());

  EXPECT_THROW(Finish(Context().LoadConfig<StageConfig>("Test/Gyro")), AssetError);
  EXPECT_THROW(Finish(Context().LoadConfig<StageConfig>("Test/Nothing")), AssetError);
  EXPECT_FALSE(Context().GetConfig<StageConfig>());

  EXPECT_EQ(Context().TryRemoveConfig<GyroConfig>(), gyro);
  EXPECT_FALSE(Context().TryRemoveConfig<GyroConfig>());
}

TEST_F(ConfigTest, ItemsTakeTheirLastRecordAndDefaultStrengths) {
  WriteAsset("Test/Items.json", R"({"burningDamageSpan": 2, "records": [
    {"type": "Bombify", "detailDialogTitle": "A"}, {"type": "Bombify", "detailDialogTitle": "B"}]})");
  const auto items = Finish(Context().LoadConfig<ItemConfig>("Test/Items"));
  EXPECT_EQ(items->ItemMasterRecords().at(ItemType::Bombify).DetailDialogTitle(), "B");
  EXPECT_EQ(items->BurningEmitter().DamageContinuationCount, 5);
  EXPECT_EQ(items->BurningEmitter().DamageSpan, 2);
  EXPECT_EQ(items->BurningEmitter().Damage.Value, 10);
}

TEST_F(ConfigTest, AnInstanceIsTakenAsTheKindThatTheCallerNames) {
  WriteAsset("Test/Resources.json", R"({"explode": "Test/Stage"})");
  const auto resources = Finish(Context().LoadConfig<InGameResourceConfig>("Test/Resources"));
  EXPECT_TRUE(ResourceHelper::Instantiate<GameHierarchyRoot>(resources->explode, Context().World()));
  EXPECT_THROW(ResourceHelper::Instantiate(resources->peg, nullptr), MissingReferenceError);
}

TEST_F(ConfigTest, ARemoteDocumentReplacesTheFieldsThatItNames) {
  const Testing::LogCapture log;
  LaunchWith(StageConfig::RemoteConfigKey,
             Json::Parse(R"({"defeatedEnemyBonuses": [{"enemyType": 1, "medalAmount": 20000}], "later": 1})"));
  const auto stages = LoadStages();
  EXPECT_EQ(stages->GetDefeatedMedalAmount(EnemyType::Red).Value, 9999);
  EXPECT_EQ(stages->RemainShotMedalBonus().Value, 3);
  EXPECT_THAT(stages->StagePaths(), ElementsAre("Test/Stage"));
  EXPECT_EQ(LoadLevels()->GetSlingLevel(100).Level(), 1);

  LaunchWith(SlingLevelConfig::RemoteConfigKey, R"({"slingLevels": [{"level": 3, "velocity": {"x": 0, "y": 9},
    "minY": 10, "maxY": 20, "simulatorColor": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
  const auto levels = LoadLevels();
  EXPECT_EQ(levels->GetSlingLevel(15).Velocity(), Vector2(0, 9));
  EXPECT_FLOAT_EQ(levels->GetSlingLevel(15).VibrationSeconds(), 0.009f);
  EXPECT_FLOAT_EQ(levels->GetSlingLevel(100).VibrationSeconds(), 0.001f);
  EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(ConfigTest, AStageDocumentThatIsBrokenOrUnplayableIsRefusedWhole) {
  for (const std::string rest :
       {R"("stagePaths": [)", R"("stagePaths": 3})", R"("stagePaths": []})",
        R"("stagePaths": ["Test/Stage", "Test/Nothing"]})", R"("stagePaths": ["../Test/Stage"]})",
        R"("stagePaths": ["Test/Stages"]})", R"("stagePaths": ["Test/Bare"]})"}) {
    SCOPED_TRACE(rest);
    LaunchWith(StageConfig::RemoteConfigKey, R"({"remainShotMedalBonus": 50, )" + rest);
    const Testing::LogCapture log;
    LoadStages();
    EXPECT_EQ(Context().GetConfig<StageConfig>()->RemainShotMedalBonus().Value, 3);
    EXPECT_THAT(Context().GetConfig<StageConfig>()->StagePaths(), ElementsAre("Test/Stage"));
    EXPECT_EQ(LoadStages()->RemainShotMedalBonus().Value, 3) << "loaded again, as by a second visit of the game";
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("brackle_stage_config")));
  }
}

TEST_F(ConfigTest, SlingLevelsOfWhichNoneCanFireAreRefusedInADocumentOrAFile) {
  for (const std::string levels : {"", R"({"level": -1, "maxY": 300})", R"({"level": 2, "minY": 300, "maxY": 50})",
                                   R"({"level": -1, "maxY": 300}, {"level": 2, "minY": 50, "maxY": 150})"}) {
    SCOPED_TRACE(levels);
    const std::string document = R"({"slingLevels": [)" + levels + "]}";
    LaunchWith(SlingLevelConfig::RemoteConfigKey, document);
    const Testing::LogCapture log;
    EXPECT_EQ(LoadLevels()->GetSlingLevel(100).Level(), 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("brackle_sling_level_config")));

    WriteAsset("Test/Unfit.json", document);
    EXPECT_THAT([&] { Finish(Context().LoadConfig<SlingLevelConfig>("Test/Unfit")); },
                testing::ThrowsMessage<AssetError>(HasSubstr("Test/Unfit.json: expected a sling level that can fire")));
  }
}

}  // namespace
}  // namespace Kesto::Brackle
