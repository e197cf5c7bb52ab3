/*
 * These tests load the game's configs through a GameContext, from asset files or from the remote
 * config, and check which values come out and which documents are refused. ConfigTest writes small
 * assets first, builds JSON for the tests to bend, and can launch the application again with one
 * remote value. LoadStages and LoadLevels then ask for the remote document and name the bundled
 * asset to use beside it. A file that is refused throws AssetError out of Finish, whereas a
 * refused remote document only logs a warning and leaves the bundled values in force. Each launch
 * makes a new context, so configs have to be loaded again after it.
 */
#include <fmt/core.h>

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
    // Test/Stage carries the root component that a stage must have and Test/Bare has none, so the
    // pair shows whether a check looks inside an asset or only for its presence.
    WriteAsset("Test/Stage.json", R"({"components": {"GameHierarchyRoot": {}}})");
    WriteAsset("Test/Bare.json", "{}");
    // The bonus of 3 marks the bundled document: the refused remote ones say 50, so a 3 proves
    // that nothing of theirs got through.
    WriteAsset("Test/Stages.json", R"({"stagePaths": ["Test/Stage"], "remainShotMedalBonus": 3})");
    WriteAsset("Test/Levels.json", R"({"slingLevels": [{"level": 1, "velocity": [0, 9], "minY": 50, "maxY": 150}]})");
    WriteAsset("Test/Icon.svg", R"(<svg width="10" height="10"></svg>)");
  }

  /// Every template that the game needs, as `path`, and then the members given.
  static std::string Resources(const std::string& path, const std::string& members = "") {
    Json::Members fields;
    // The fields are found by their annotation, so a field that becomes Needed is filled in here
    // and tested below without a change to this file.
    for (const Field* field : TypeOf<InGameResourceConfig>().Fields()) {
      if (field->annotations.Find<Needed>()) fields.emplace_back(field->name, path);
    }
    std::string json = Json(fields).ToString();
    // The members go in before the closing brace. One that repeats a field stands after the
    // generated one, and the refusal tests count on the later one being read.
    if (!members.empty()) json.insert(json.size() - 1, ", " + members);
    return json;
  }

  /// A record of each item type, which the game needs, with the members given after them.
  static std::string Items(const std::string& members = "") {
    std::string records;
    for (const EnumValue& type : TypeOf<ItemType>().EnumValues()) {
      records += fmt::format(R"({{"type": "{}", "itemIcon": "Test/Icon"}}, )", type.name);
    }
    // Each generated record ends in a comma, so the fixed Bombify record also closes the list. It
    // is the second record of that type, which lets a test see which of the two is taken.
    return fmt::format(R"({{"itemUITemplate": "Test/Stage", "bouncePhysicsMaterial": "Board/Materials/Bouncy", )"
                       R"("records": [{}{}]{}}})",
                       records, R"({"type": "Bombify", "itemIcon": "Test/Icon", "detailDialogTitle": "B"})",
                       members.empty() ? "" : ", " + members);
  }

  /// Starts the application anew, with this value in its remote config.
  void LaunchWith(const std::string& key, const Json& value) {
    // The value is written before the restart so that the launch finds it. A string value is kept
    // as JSON text inside a JSON string, which is how a broken document can travel in a remote
    // config that itself parses.
    dataFolder.Write("remote_config.json", Json(Json::Members{{key, value}}).ToString());
    Restart({.types = {&Wexlor::FoundationTypes(), &Core::AppTypes(), &UI::UiTypes(), &GameCoreTypes()},
             .onLoad = App::Init::StartupHooks::OnStartup});
    Finish(Core::KsBoot::LaunchAsync());
    CreateContext();
  }

  Handle<StageConfig> LoadStages() {
    // CheckRoots makes a stage path count only if its asset has a GameHierarchyRoot, so a document
    // that names Test/Bare is refused although that file exists.
    return Finish(Context().LoadRemoteConfig<StageConfig>(StageConfig::RemoteConfigKey, "Test/Stages",
                                                          &StageConfig::CheckRoots<GameHierarchyRoot>));
  }

  Handle<SlingLevelConfig> LoadLevels() {
    return Finish(Context().LoadRemoteConfig<SlingLevelConfig>(SlingLevelConfig::RemoteConfigKey, "Test/Levels"));
  }
};

TEST_F(ConfigTest, ALoadedAssetIsFoundByItsClassUntilItIsRemoved) {
  WriteAsset("Test/Gyro.json", R"({"enable": true})");
  // A class that was not loaded gives an empty handle, and the error comes from following that
  // handle, not from GetConfig.
  EXPECT_THROW(Context().GetConfig<GyroConfig>()->Enable(), MissingReferenceError);
  const auto gyro = Finish(Context().LoadConfig<GyroConfig>("Test/Gyro"));
  EXPECT_TRUE(Context().GetConfig<GyroConfig>()->Enable());

  // Neither a document of another class nor an absent file may leave a StageConfig behind, which
  // the empty handle below confirms.
  EXPECT_THROW(Finish(Context().LoadConfig<StageConfig>("Test/Gyro")), AssetError);
  EXPECT_THROW(Finish(Context().LoadConfig<StageConfig>("Test/Nothing")), AssetError);
  EXPECT_FALSE(Context().GetConfig<StageConfig>());

  EXPECT_EQ(Context().TryRemoveConfig<GyroConfig>(), gyro);
  EXPECT_FALSE(Context().TryRemoveConfig<GyroConfig>());
}

TEST_F(ConfigTest, ItemsTakeTheirLastRecordAndDefaultStrengths) {
  WriteAsset("Test/Items.json", Items(R"("burningDamageSpan": 2)"));
  const auto items = Finish(Context().LoadConfig<ItemConfig>("Test/Items"));
  EXPECT_EQ(items->ItemMasterRecords().at(ItemType::Bombify).DetailDialogTitle(), "B");
  // Only the span is in the document, so the count of 5 and the damage of 10 are defaults.
  EXPECT_EQ(items->BurningEmitter().DamageContinuationCount, 5);
  EXPECT_EQ(items->BurningEmitter().DamageSpan, 2);
  EXPECT_EQ(items->BurningEmitter().Damage.Value, 10);
}

TEST_F(ConfigTest, AnInstanceIsTakenAsTheKindThatTheCallerNames) {
  // Only powerUpEffect names an asset with a GameHierarchyRoot. The other templates name Test/Bare
  // and still load, because the kind is first asked for when an instance is made.
  WriteAsset("Test/Resources.json", Resources("Test/Bare", R"("powerUpEffect": "Test/Stage")"));
  const auto resources = Finish(Context().LoadConfig<InGameResourceConfig>("Test/Resources"));
  EXPECT_TRUE(ResourceHelper::Instantiate<GameHierarchyRoot>(resources->PowerUpEffect(), Context().World()));
  // The peg is not among the needed fields, so it may load empty, and the failure waits until
  // something instantiates it.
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

  // Here the document is passed as text rather than as parsed JSON, and its velocity is an object
  // where the asset uses an array; both forms are read.
  LaunchWith(SlingLevelConfig::RemoteConfigKey, R"({"slingLevels": [{"level": 3, "velocity": {"x": 0, "y": 9},
    "minY": 10, "maxY": 20, "simulatorColor": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
  const auto levels = LoadLevels();
  EXPECT_EQ(levels->GetSlingLevel(15).Velocity(), Vector2(0, 9));
  EXPECT_FLOAT_EQ(levels->GetSlingLevel(15).VibrationSeconds(), 0.009f);
  // The remote list replaces the bundled one whole, so the level from 50 to 150 is gone and 100
  // lies outside the 10 to 20 that remains. GetSlingLevel still answers.
  EXPECT_FLOAT_EQ(levels->GetSlingLevel(100).VibrationSeconds(), 0.001f);
  EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(ConfigTest, AStageDocumentThatIsBrokenOrUnplayableIsRefusedWhole) {
  // Each ending completes the same opening: an unclosed list, a wrong type, no stages, one absent
  // stage beside a good one, a path that climbs out of the assets, a file that is no stage, and
  // one without the root.
  for (const std::string rest :
       {R"("stagePaths": [)", R"("stagePaths": 3})", R"("stagePaths": []})",
        R"("stagePaths": ["Test/Stage", "Test/Nothing"]})", R"("stagePaths": ["../Test/Stage"]})",
        R"("stagePaths": ["Test/Stages"]})", R"("stagePaths": ["Test/Bare"]})"}) {
    SCOPED_TRACE(rest);
    LaunchWith(StageConfig::RemoteConfigKey, R"({"remainShotMedalBonus": 50, )" + rest);
    // The capture starts after the launch, so it holds just what loading logs. Two loads follow,
    // yet one warning is expected, so a refusal is not reported again on the second visit.
    const Testing::LogCapture log;
    LoadStages();
    EXPECT_EQ(Context().GetConfig<StageConfig>()->RemainShotMedalBonus().Value, 3);
    EXPECT_THAT(Context().GetConfig<StageConfig>()->StagePaths(), ElementsAre("Test/Stage"));
    EXPECT_EQ(LoadStages()->RemainShotMedalBonus().Value, 3) << "loaded again, as by a second visit of the game";
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("brackle_stage_config")));
  }
}

TEST_F(ConfigTest, SlingLevelsOfWhichNoneCanMoveAShotAreRefusedInADocumentOrAFile) {
  const std::string noneFires = "Test/Unfit.json: /slingLevels: expected a sling level that can fire";
  const std::string noneMoves = "Test/Unfit.json: /slingLevels: expected a level with a velocity that moves a shot";
  for (const auto& [levels, refusal] : std::initializer_list<std::pair<std::string, std::string>>{
           {"", noneFires},
           {R"({"level": -1, "velocity": [1, 9], "maxY": 300})", noneFires},
           {R"({"level": 2, "velocity": [1, 9], "minY": 300, "maxY": 50})", noneFires},
           {R"({"level": -1, "maxY": 300}, {"level": 2, "minY": 50, "maxY": 150})", noneFires},
           {R"({"level": 1, "velocity": [0, 0], "minY": 50, "maxY": 150}, {"level": 2, "minY": 150, "maxY": 300},)"
            R"( {"level": 3, "velocity": [1, 9], "minY": 400, "maxY": 300})",
            noneMoves}}) {
    SCOPED_TRACE(levels);
    const std::string document = R"({"slingLevels": [)" + levels + "]}";
    LaunchWith(SlingLevelConfig::RemoteConfigKey, document);
    const Testing::LogCapture log;
    EXPECT_EQ(LoadLevels()->GetSlingLevel(100).Level(), 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("brackle_sling_level_config")));

    // The same text as a file has nothing to fall back on, so the load fails and names the file
    // and the field.
    WriteAsset("Test/Unfit.json", document);
    EXPECT_THAT([&] { Finish(Context().LoadConfig<SlingLevelConfig>("Test/Unfit")); },
                testing::ThrowsMessage<AssetError>(HasSubstr(refusal)));
  }
}

TEST_F(ConfigTest, AReferenceThatTheGameNeedsIsRefusedWithItsFileAndFieldWhenItNamesNothing) {
  struct Case {
    std::string file, contents, refusal;
  };
  std::vector<Case> cases;
  for (const Field* field : TypeOf<InGameResourceConfig>().Fields()) {
    if (!field->annotations.Find<Needed>()) continue;
    const std::string refusal = fmt::format("Test/Resources.json: /{}: expected a resource path", field->name);
    // Each needed field is tried twice, once left out and once given as null, and both must give
    // the same refusal.
    Json::Members members = *Json::Parse(Resources("Test/Stage")).If<Json::Members>();
    std::erase_if(members, [&](const auto& member) { return member.first == field->name; });
    cases.push_back({"Resources", Json(members).ToString(), refusal});
    cases.push_back({"Resources", Resources("Test/Stage", fmt::format(R"("{}": null)", field->name)), refusal});
  }
  cases.push_back({"Resources", Resources("Test/Stage", R"("plungerEffects": [{"slingLevel": 1, "effect": null}])"),
                   "Test/Resources.json: /plungerEffects/0/effect: expected a resource path"});
  cases.push_back({"Items", R"({"itemUITemplate": "Test/Stage", "bouncePhysicsMaterial": "Board/Materials/Bouncy",
                                "records": []})",
                   "Test/Items.json: /records: expected a record of each item type, and PowerUp has none"});
  cases.push_back({"Items", Items(R"("itemUITemplate": null)"), "Test/Items.json: /itemUITemplate: expected"});
  cases.push_back(
      {"Items", Items(R"("bouncePhysicsMaterial": null)"), "Test/Items.json: /bouncePhysicsMaterial: expected"});
  // This list replaces the generated one. It also lacks the other item types, but the missing icon
  // is what the message must start with.
  cases.push_back({"Items", Items(R"("records": [{"type": "Bombify"}])"),
                   "Test/Items.json: /records/0/itemIcon: expected a resource path"});
  for (const auto& [file, contents, refusal] : cases) {
    SCOPED_TRACE(contents);
    WriteAsset(fmt::format("Test/{}.json", file), contents);
    const auto load = [&] {
      if (file == "Items") {
        Finish(Context().LoadConfig<ItemConfig>("Test/Items"));
      } else {
        Finish(Context().LoadConfig<InGameResourceConfig>("Test/Resources"));
      }
    };
    EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(testing::StartsWith(refusal)));
  }
  WriteAsset("Test/Resources.json", Resources("Test/Stage"));
  EXPECT_FALSE(Finish(Context().LoadConfig<InGameResourceConfig>("Test/Resources"))->peg) << "one the game never reads";
}

TEST_F(ConfigTest, ACountBeyondWhatPlayCanHoldIsRefusedWithItsFileAndField) {
  // These are the nearest counts outside the range on either side; the load of 50 below shows that
  // the upper bound itself is allowed.
  for (const int count : {0, ItemConfig::MaxBurningDamageCount + 1}) {
    WriteAsset("Test/Items.json", Items(fmt::format(R"("burningDamageCount": {})", count)));
    EXPECT_THAT([&] { Finish(Context().LoadConfig<ItemConfig>("Test/Items")); },
                testing::ThrowsMessage<AssetError>(
                    testing::StartsWith("Test/Items.json: /burningDamageCount: expected a number from 1 to 50")))
        << count;
  }
  WriteAsset("Test/Items.json", Items(R"("burningDamageCount": 50)"));
  EXPECT_EQ(Finish(Context().LoadConfig<ItemConfig>("Test/Items"))->BurningEmitter().DamageContinuationCount, 50);
}

}  // namespace
}  // namespace Kesto::Brackle
