/*
 * Runs the game as a player would meet it, from stage files and stored progress written by the
 * test to the phases, screens, logged events and progress that come out. `Play` and `OpenGame`
 * bring it up, `Shoot`, `Pull` and `Tap` act on it, and `Reaches` waits for a phase. After a stage
 * has ended, `TapOn` leads on and `StartStage` begins the next. Later tests damage files and
 * assets, watch single frames as they are drawn, and count allocations.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/boot_scene/ks_common_title_screen.h"
#include "engine/platform/files.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/stage_config.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/shots/shot_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/util/enum_helper.h"
#include "game/play/enemies/enemy.h"
#include "game/play/enemies/enemy_locator.h"
#include "game/play/flow/prepare_stage_event.h"
#include "game/play/hud/in_game_ui.h"
#include "game/play/hud/item_detail_dialog.h"
#include "game/play/hud/next_stage_ui.h"
#include "game/play/items/pickups.h"
#include "game/play/play_test.h"
#include "game/play/shots/explosion.h"
#include "game/play/shots/shot.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/source_folder.h"

namespace Kesto::Brackle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Whether a JSON object has these members, among others.
MATCHER_P(Has, members, std::string("has ") + testing::PrintToString(members)) {
  *result_listener << arg.ToString();
  // The expected members are written without their braces, which are added here. Members that the
  // object has beyond these are ignored, so a test names just the ones it is about.
  const Json expected = Json::Parse("{" + std::string(members) + "}");
  return std::ranges::all_of(*expected.If<Json::Members>(), [&](const auto& member) {
    return arg.Find(member.first) && *arg.Find(member.first) == member.second;
  });
}

class InGameTest : public PlayTest {
 protected:
  // The stored form of a pouch with one item of each type, for the second argument of `Play`.
  static constexpr std::string_view OneOfEach = R"({"type":0,"count":1},{"type":1,"count":1},{"type":2,"count":1},)"
                                                R"({"type":3,"count":1},{"type":4,"count":1},{"type":5,"count":1})";

  // The enemy stands in the line of a plain shot, so one `Shoot` clears the stage. In `Hopeless`
  // it is out of reach, so shots can't win.
  static std::string Easy() { return StageOf(Green(InLine)); }
  static std::string Hopeless() { return StageOf(Green(OutOfReach)); }

  int StageNumber() const { return Context().GetState<InGameState>()->StageNumber(); }
  int CountOf(ItemType type) const { return Context().GetState<ItemPouchState>()->Get(type)->Count(); }
  bool IsAtTheTitle() {
    return RunUntil([] { return Scenes::CurrentName() == "Boot"; });
  }
  /// The shown text whose path ends in this way.
  static std::string TextOf(std::string_view pathEnd) {
    // The first match counts. A path that fits no text throws, so that a mistyped one is not taken
    // for an empty text.
    for (const Handle<Text>& text : Scenes::FindComponents<Text>()) {
      if (text->Owner().Path().ends_with(pathEnd)) return text->GetText();
    }
    throw KeyNotFoundError(fmt::format("No text on the screen is called {}.", pathEnd));
  }
};

TEST_F(InGameTest, AClearPaysForTheShotsLeftAndIsFoundAgainAfterARestart) {
  WriteStages({StageOf(Green(InLine) + Place("Pickups/Medal", "[-3.6, -2]") + Place("Pickups/Bombify", "[-3.6, -3]")),
               Hopeless()});
  OpenGame();
  Tap(PointOf("Page/Start"));
  ASSERT_TRUE(Reaches(InGame::TutorialPhaseId));
  TapOn();
  Shoot();
  ASSERT_TRUE(Reaches(InGame::StageClearId));
  EXPECT_GT(Context().GetState<FieldState>()->ShotCount(), 0) << "a clear does not wait for the shots";
  RunFrames(2);
  EXPECT_EQ(TextOf("Header/Stage/Number"), "1") << "the header goes with the stage that was cleared";

  // The id ties the end of an attempt to its start: `stage_end` must carry the same one, and the
  // next `stage_start` a new one.
  const Json challenge = *Logged("stage_start").at(0).Find("challenge_id");
  EXPECT_THAT(Logged("stage_start"), ElementsAre(Has(R"("stage": 1, "board_id": "Stages/Test1")")));
  EXPECT_THAT(Logged("shot"), ElementsAre(Has(R"("use_item": "", "shot_level": 1, "shot_type": "Ball")")));
  // 45 medals are 5 for the one on the field and 40 for the clear with its unfired shots, the same
  // 40 that the final clear pays below.
  EXPECT_THAT(Logged("stage_end"), ElementsAre(Has(R"("stage": 1, "result": 1, "shot_num": 1, "left_enemy": 0,
      "get_medal": 45, "medal_amount": 45, "challenge_id": )" +
                                                   challenge.ToString())));
  EXPECT_THAT(StoredProgress(), Has(R"("clearedStageNumber": 1, "medalAmount": 45)"));

  TapOn();
  ASSERT_TRUE(Reaches(InGame::NextStagePageId));
  EXPECT_EQ(TextOf("Page/Stage/Number"), "2");
  StartStage();
  EXPECT_EQ(StageNumber(), 2);
  EXPECT_EQ(TextOf("Header/Stage/Number"), "2");
  EXPECT_NE(*Logged("stage_start").at(1).Find("challenge_id"), challenge);

  // Opening the game again drops what it had in memory, so the stage, the medals and the item
  // found must come from the stored progress.
  OpenGame();
  EXPECT_EQ(StageNumber(), 2);
  EXPECT_EQ(Context().GetState<InGameState>()->MedalAmount(), MedalAmount(45));
  EXPECT_EQ(CountOf(ItemType::Bombify), 1);
}

TEST_F(InGameTest, ALossWaitsForTheLastShotAndKeepsWhatWasFound) {
  Play(StageOf(Green(OutOfReach) + Place("Pickups/Medal", InLine), R"("ShotConfig": {"MagazineCapacity": 2})"));
  Shoot();
  // The next shot can be fired only once the turn of the last one is over, which takes up to 1.6
  // s.
  RunSeconds(1.6);
  Shoot();
  RunSeconds(0.5);
  // The magazine is empty but its last shot is still flying, and it could yet win the stage.
  EXPECT_EQ(CurrentPhase(), InGame::WaitShotId);
  ASSERT_TRUE(Reaches(InGame::GameOverId));
  EXPECT_THAT(Logged("stage_end"), ElementsAre(Has(R"("result": 0, "shot_num": 2, "left_enemy": 1, "get_medal": 5)")));
  // The medal found is added to the 100 from before, although the stage was lost. The cleared
  // stage stays 1, so stage 2 comes up again with a full magazine.
  EXPECT_THAT(StoredProgress(), Has(R"("clearedStageNumber": 1, "medalAmount": 105)"));

  TapOn();
  StartStage();
  EXPECT_EQ(StageNumber(), 2);
  EXPECT_EQ(Context().GetState<CannonState>()->StandByShotIds().size(), 2u);
}

TEST_F(InGameTest, ABurningEnemyCanStillWinTheStageAfterTheLastShot) {
  // A blue enemy survives a single ball and the magazine holds just one, so the burn has to do the
  // rest.
  Play(StageOf(Place("Enemies/Locators/Blue", InLine), R"("ShotConfig": {"MagazineCapacity": 1})"), OneOfEach);
  Tap(SlotOf(ItemType::BurningShot));
  RunSeconds(1);
  Shoot();
  ASSERT_TRUE(RunUntil([&] { return Context().GetState<FieldState>()->AreAllShotsExpired(); }));
  // The enemy must still be alive here; otherwise the shot itself would have won and the test
  // would show nothing about the burn.
  ASSERT_EQ(Context().GetState<FieldState>()->EnemyCount(), 1);
  EXPECT_TRUE(Reaches(InGame::StageClearId));
}

TEST_F(InGameTest, ATimeUpPaysForTheDefeatedEnemiesAndDropsThePull) {
  Play(StageOf(Green(InLine) + Green(OutOfReach), R"("timeLimit": 3)"));
  Shoot();
  RunSeconds(2);
  // The sling is still held when the time runs out, about a second later. The tap that follows
  // must not let that pull go as a shot, so the log stays at one.
  Pull(3);
  ASSERT_TRUE(Reaches(InGame::GameOverId, 1.1));
  EXPECT_THAT(Logged("stage_end"), ElementsAre(Has(R"("result": 0, "shot_num": 0, "left_enemy": 1, "get_medal": 7)")));
  TapOn();
  EXPECT_EQ(Logged("shot").size(), 1u);
  EXPECT_THAT(StoredProgress(), Has(R"("clearedStageNumber": 1, "medalAmount": 107)"));
}

TEST_F(InGameTest, ATimedStageWithoutShotsEndsWhenItsTimeDoes) {
  // An empty magazine alone would look like a loss at once. The stage has to be on after 1.5 s and
  // over by 2.5 s.
  Play(StageOf(Green(InLine), R"("timeLimit": 2, "ShotConfig": {"MagazineCapacity": 0})"));
  EXPECT_FALSE(Reaches(InGame::GameOverId, 1.5));
  EXPECT_TRUE(Reaches(InGame::GameOverId, 1));
}

TEST_F(InGameTest, ARetireStoresNothingAndLeavesNothingBehind) {
  Play(StageOf(Green(OutOfReach) + Place("Pickups/Medal", InLine)), OneOfEach);
  // Taken before the item is spent and the medal collected, since the progress after retiring has
  // to be equal to it in full.
  const Json before = StoredProgress();
  Tap(SlotOf(ItemType::PowerUp));
  RunSeconds(1);
  Shoot();
  RunSeconds(0.6);
  Retire();
  StartStage();
  EXPECT_THAT(Logged("stage_end"), ElementsAre(Has(R"("result": 0, "get_medal": 0, "medal_amount": 100)")));
  EXPECT_EQ(StoredProgress(), before);
  // The spent item is back, because the new attempt starts from the stored pouch.
  EXPECT_EQ(CountOf(ItemType::PowerUp), 1);

  // Counted after one retired attempt, so that both readings are of a freshly started stage.
  // Anything a further attempt left behind would show as a difference.
  const int objects = Object::InstanceCount();
  const int waits = Lifetime::PendingWaitCount();
  Shoot();
  Retire();
  StartStage();
  EXPECT_EQ(Logged("shot").size(), 2u);
  EXPECT_EQ(Object::InstanceCount(), objects);
  EXPECT_EQ(Lifetime::PendingWaitCount(), waits);
}

TEST_F(InGameTest, AStageThatHasEndedCannotBeRetired) {
  Play(Easy());
  Shoot();
  ASSERT_TRUE(Reaches(InGame::StageClearId));
  // Raises the signal directly, because what matters is a retire that arrives after the stage has
  // ended.
  Context().GetBehaviour<InGameUI>()->OnRetire().Raise();
  EXPECT_EQ(CurrentPhase(), InGame::StageClearId);
  EXPECT_EQ(Logged("stage_end").size(), 1u);
}

TEST_F(InGameTest, TheFinalClearStartsOverAtTheTitle) {
  WriteStages({Easy(), Easy()});
  // Stage 1 of 2 is cleared, so this is the last one. The 40 medals would make 10030, which is cut
  // to 9999.
  WriteProgress(R"({"clearedStageNumber":1,"medalAmount":9990,"items":[{"type":0,"count":3}]})");
  OpenGame();
  StartStage();
  Shoot();
  ASSERT_TRUE(Reaches(InGame::StageClearId));
  RunFrames(2);
  EXPECT_EQ(TextOf("Header/Stage/Number"), "2") << "the header is not on the stage that the game starts over at";
  EXPECT_THAT(Logged("stage_end"), ElementsAre(Has(R"("stage": 2, "get_medal": 40, "medal_amount": 9999)")));
  TapOn();
  EXPECT_TRUE(IsAtTheTitle());
  // The stored text is compared as a whole: medals and items go as well as the cleared stage.
  EXPECT_EQ(StoredProgress().ToString(), R"({"clearedStageNumber":0,"medalAmount":0,"items":[]})");
}

TEST_F(InGameTest, TheBackButtonGoesToTheTitleWithoutEndingAStage) {
  OpenGame();
  Tap(PointOf("Page/Back"));
  EXPECT_TRUE(IsAtTheTitle());
  EXPECT_THAT(Logged("stage_end"), IsEmpty());
}

TEST_F(InGameTest, TheWayBackMakesReadyTheTitleOfTheBootScene) {
  const std::filesystem::path shipped = Testing::SourceFolder() / "assets";
  // The same title screen under another name, so that the test can tell whether the template is
  // taken from the boot scene's own entry.
  WriteAsset("Ui/Boot/Other.json", Files::Read(shipped / "Ui/Boot/Title.json"));
  std::string boot = Files::Read(shipped / "Scenes/Boot.json");
  const std::string title = R"("titleScreenTemplate": "Ui/Boot/Title")";
  // If the entry were not in the file, `replace` would be given `npos` and throw, so the test
  // stops here with a clear failure.
  ASSERT_NE(boot.find(title), std::string::npos);
  WriteAsset("Scenes/Boot.json",
             boot.replace(boot.find(title), title.size(), R"("titleScreenTemplate": "Ui/Boot/Other")"));
  OpenGame();
  std::vector<std::string> madeAhead;
  const Subscription watch = Canvas::WillRenderCanvases().Subscribe([&] {
    // Frames drawn in the boot scene itself don't count. Before it, the prepared screen may still
    // be inactive, so the search has to include such objects.
    if (Scenes::CurrentName() == "Boot") return;
    for (const auto& screen : Scenes::FindComponents<UI::KsCommonTitleScreen>(Search::IncludeInactive))
      madeAhead.push_back(screen->Owner().Name());
  });
  Tap(PointOf("Page/Back"));
  ASSERT_TRUE(IsAtTheTitle());
  EXPECT_THAT(madeAhead, ElementsAre("Other"));
}

TEST_F(InGameTest, EachItemIsSpentByATapAndNotByALongTouch) {
  // Six items are each followed by a shot. The seventh shot keeps the magazine from running out,
  // which would end the stage within the loop.
  Play(StageOf(Green(OutOfReach), R"("ShotConfig": {"MagazineCapacity": 7})"), OneOfEach);
  // Holding the slot for 0.8 s opens the details and spends nothing. The dialog is closed again
  // before the slots are tapped.
  Tap(SlotOf(ItemType::Electrify), 0.8);
  EXPECT_TRUE(Scenes::FindComponent<ItemDetailDialog>());
  EXPECT_EQ(CountOf(ItemType::Electrify), 1);
  Tap(PointOf("Panel/Close"));

  for (const ItemType type : EnumHelper<ItemType>::Values()) {
    const std::string name(*EnumHelper<ItemType>::GetName(type));
    // Lets the turn of the previous shot end, so that the item applies to a shot that can be
    // fired.
    RunSeconds(1.6);
    Tap(SlotOf(type));
    RunSeconds(1);
    EXPECT_EQ(CountOf(type), 0) << name;
    Shoot();
    // The logged shot names the item used for it. Bombify alone also turns the ball into a bomb.
    EXPECT_THAT(Logged("shot").back(), Has(fmt::format(R"("use_item": "{}", "shot_type": "{}")", name,
                                                       type == ItemType::Bombify ? "Bomb" : "Ball")));
  }
}

TEST_F(InGameTest, AStageCanBeLeftWhateverIsUnderWay) {
  const std::string busy = StageOf(Green(OutOfReach) + Place("Gimmicks/FullCage", InLine) +
                                       Place("Gimmicks/Block", "[-2.2, 0]") + Green("[-2.6, 1.2]"),
                                   R"("ShotConfig": {"Probabilities": [{"Weight": 1, "Shot": "Shots/EnhancedBomb"}]})");
  // `type` is captured by value because the returned function runs after `useItem` has returned.
  // The tap itself happens later, in the loop, once the stage is there.
  const auto useItem = [&](ItemType type) { return [this, type] { Tap(SlotOf(type)); }; };
  const std::function<void()> moments[] = {
      [&] { Pull(4); },
      [&] { Shoot(); },
      [&] {
        // Stops in the middle of an explosion: first it has to exist, then ten more frames go by.
        Shoot();
        ASSERT_TRUE(RunUntil([&] { return Context().GetBehaviour<Explosion>().IsSet(); }));
        RunFrames(10);
      },
      useItem(ItemType::Electrify),
      useItem(ItemType::TimeFreezer),
  };
  for (const auto& moment : moments) {
    Play(busy, OneOfEach);
    moment();
    // At once, without the time that the dialog takes.
    Context().GetBehaviour<InGameUI>()->OnRetire().Raise();
    StartStage();
    // Both enemies belong to the new stage, so nothing of the old one may still count or be
    // missing.
    EXPECT_EQ(Context().GetState<FieldState>()->EnemyCount(), 2);

    // The same moment again, but now the whole scene goes instead of the stage. The two seconds
    // after it give anything still waiting the time to act.
    moment();
    Scenes::Load("Boot");
    RunSeconds(2);
  }
}

TEST_F(InGameTest, OddStoredProgressStillLeadsToAStage) {
  WriteStages({Easy(), Easy()});
  // A number past the last stage leads to the last one, and a negative one to the first. The
  // second case is the largest 32-bit value, to which 1 can't be added without overflow.
  for (auto [cleared, stage] : {std::pair{7, 2}, {2147483647, 2}, {-5, 1}}) {
    const Testing::LogCapture log;
    WriteProgress(fmt::format(
        R"({{"clearedStageNumber":{},"medalAmount":12,"items":[{{"type":42,"count":1}},{{"type":3,"count":2}}]}})",
        cleared));
    OpenGame();
    EXPECT_EQ(StageNumber(), stage) << cleared;
    EXPECT_EQ(Context().GetState<InGameState>()->MedalAmount(), MedalAmount(12));
    // The unknown type 42 is skipped with a warning, and the valid entry after it still counts.
    EXPECT_EQ(CountOf(ItemType::Electrify), 2);
    EXPECT_THAT(log.Warnings(), Contains(HasSubstr("42")));
  }
}

TEST_F(InGameTest, DamagedFilesStillLeadToAStage) {
  WriteStages({Easy(), Easy()});
  // A preferences file that breaks off, a configuration that is no JSON, and one that is well
  // formed but lists something other than a stage. In all three cases play starts at the first
  // stage of the written list.
  for (auto [file, contents] :
       {std::pair{"preferences.json", "{\"Player"},
        {"remote_config.json", "[oops"},
        {"remote_config.json", R"({"brackle_stage_config": {"stagePaths": ["Board/Cannon"]}})"}}) {
    const Testing::LogCapture log;
    // The game is closed before the file is replaced, so that the next opening is what reads the
    // damaged contents.
    Close();
    dataFolder.Write(file, contents);
    OpenGame();
    StartStage();
    EXPECT_EQ(Context().GetState<InGameState>()->StagePath(), "Stages/Test1") << contents;
    EXPECT_THAT(log.Warnings(), testing::Not(IsEmpty())) << contents;
  }
}

TEST_F(InGameTest, PlayGoesOnWhenNothingCanBeWritten) {
  Testing::LogCapture log;
  WriteStages({Easy(), Easy()});
  Close();
  // A file in the folder's place stops even a user who may write anywhere.
  std::filesystem::remove_all(dataFolder.Path());
  std::ofstream(dataFolder.Path()) << "in the way";
  OpenGame();
  StartStage();
  Shoot();
  ASSERT_TRUE(Reaches(InGame::StageClearId));
  TapOn();
  StartStage();
  // Stage 2 follows although nothing was stored, so within a session the progress is carried in
  // memory.
  EXPECT_EQ(StageNumber(), 2);
  // Closing comes before the errors are taken, so that those from the last attempt to store are
  // among them.
  Close();
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("preferences.json")));
}

TEST_F(InGameTest, NoScreenIsDrawnOutOfPlaceForAFrame) {
  // The safe area leaves out 68 at one end of the height and 88 at the other: 1624 - 68 - 88 =
  // 1468, the height that the page must have as soon as it can be found.
  host.SetScreen({{750, 1624}, {{0, 68}, {750, 1468}}});
  OpenGame(false);
  ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<NextStageUI>().IsSet(); }));
  const Handle<NextStageUI> page = Scenes::FindComponent<NextStageUI>();
  EXPECT_FLOAT_EQ(page->Owner().Find("Page")->GetComponent<RectTransform>()->LocalRect().size.y, 1468);

  RunSeconds(0.6);
  bool isHudOverPage = false;
  const Subscription watch = Canvas::WillRenderCanvases().Subscribe([&] {
    const Handle<InGameUI> hud = Scenes::FindComponent<InGameUI>();
    // A later sibling is drawn over an earlier one. The result is collected over all drawn frames,
    // so a single wrong one is enough to fail. Either screen may be missing in a frame, hence the
    // checks on both handles.
    isHudOverPage |= hud && page && hud->Owner().SiblingIndex() > page->Owner().SiblingIndex();
  });
  StartStage();
  EXPECT_FALSE(isHudOverPage);
}

/// How strongly the cut-ins shade the field: the strongest of their active shades, as a share of its own colour.
float FieldShade() {
  float strongest = 0;
  for (const Handle<Image>& shade : Scenes::FindComponents<Image>()) {
    if (shade->Owner().Name() != "Shade" || shade->Owner().Path().find("/CutIns/") == std::string::npos) continue;
    float alpha = 1;
    // The groups on the image and on all its parents multiply: a group at 0.5 inside another at
    // 0.5 leaves 0.25. Without any group the shade counts in full, as 1.
    for (const SceneObject* object = &shade->Owner(); object; object = object->Parent().Get()) {
      if (const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    strongest = std::max(strongest, alpha);
  }
  return strongest;
}

TEST_F(InGameTest, TheFieldIsShownWholeAndShadedFromThePageToTheStageStartBanner) {
  const std::string caged = StageOf(Green(OutOfReach) + Place("Gimmicks/FullCage", InLine));
  WriteStages({caged, caged, caged});
  // A frame of 0.1 s covers much more of an animation than one of 1/60 s, so steps that rely on
  // many short frames would show a gap at one of the two rates.
  for (const double frameSeconds : {1.0 / 60, 0.1}) {
    SCOPED_TRACE(frameSeconds);
    WriteProgress(R"({"clearedStageNumber":1})");
    OpenGame();
    int framesUnshaded = 0;
    std::vector<size_t> shotsShown;
    const Subscription watch = Canvas::WillRenderCanvases().Subscribe([&] {
      // The check starts with the first frame without the page. From then on a frame without the
      // HUD counts as unshaded too, because its cut-ins would be missing with it.
      if (Scenes::FindComponent<NextStageUI>()) return;
      framesUnshaded += !Scenes::FindComponent<InGameUI>() || FieldShade() < 0.99f;
      shotsShown.push_back(Scenes::FindComponents<Shot>().size());
    });
    const Vector2 start = PointOf("Page/Start");
    // The tap is spelled out so that its frame also has the chosen length.
    host.Press(start);
    RunFrames(1, frameSeconds);
    host.Release(start);
    // Goes frame by frame and stops at the phase, with 60 frames as the limit so that a game that
    // hangs fails the check below.
    for (int frame = 0; frame < 60 && CurrentPhase() != InGame::StartAnimationId; ++frame) RunFrames(1, frameSeconds);
    ASSERT_EQ(CurrentPhase(), InGame::StartAnimationId);
    // Until the banner is in place.
    RunFrames(static_cast<int>(0.3 / frameSeconds), frameSeconds);

    EXPECT_EQ(framesUnshaded, 0);
    // The next shot, the magazine's slots and the cage's shot, from the first frame on.
    const size_t settled = Scenes::FindComponents<Shot>().size();
    EXPECT_GT(settled, 2u);
    // Each drawn frame must have had the final number of shots; one that appeared late would make
    // an earlier count smaller. The check above makes sure that there are enough of them for this
    // to mean something.
    EXPECT_THAT(shotsShown, testing::Each(settled));
  }
}

/// The game's own file, with one member set to `value`, or added with it.
std::string ShippedWith(const std::string& file, const std::string& member, const std::string& value) {
  const Json shipped = Json::Parse(Files::Read(Testing::SourceFolder() / "assets" / file));
  Json::Members members;
  // Copies all members but the named one, which is then added at the end. That covers replacing
  // and adding alike, for members at the top level of the file.
  for (const auto& [name, field] : *shipped.If<Json::Members>()) {
    if (name != member) members.emplace_back(name, field);
  }
  members.emplace_back(member, Json::Parse(value));
  return Json(members).ToString();
}

TEST_F(InGameTest, AnAssetThatCannotBeUsedEndsTheProgramWithItsName) {
  const std::string easy = Easy();
  const std::string resources = "Configs/InGameResourceConfig.json";
  const std::string items = "Configs/ItemConfig.json";
  const std::string levels = "Configs/SlingLevelConfig.json";
  struct Case {
    // `named` is the part of the error message that has to tell where the trouble lies: the asset,
    // and for a bad value also the path to it inside the file.
    std::string file, contents, named;
  };
  for (const auto& [file, contents, named] : {
           Case{"Stages/Test1.json", StageOf(Green(InLine), R"("ShotConfig": {"Probabilities": []})"), "Test1"},
           {"Stages/Test1.json", StageOf(Place("Enemies/Locators/Base", InLine)), "Test1"},
           {"Stages/Test1.json", R"({"components": {"Stage": {}}})", "Test1"},
           {"Stages/Test1.json", "{}", "Stages/Test1"},
           {"Stages/Test1.json", easy.substr(0, easy.size() / 2), "Stages/Test1.json"},
           {"Configs/StageConfig.json", R"({"stagePaths": []})", "Configs/StageConfig.json"},
           {"Configs/SlingLevelConfig.json", R"({"slingLevels": []})", "Configs/SlingLevelConfig.json"},
           {resources, ShippedWith(resources, "nextStageUITemplate", "null"), resources + ": /nextStageUITemplate: "},
           {resources, ShippedWith(resources, "mainUITemplate", "null"), resources + ": /mainUITemplate: "},
           {items, ShippedWith(items, "records", "[]"), items + ": /records: "},
           {levels, ShippedWith(levels, "slingLevels", R"([{"level": 1, "minY": 30, "maxY": 3e38}])"),
            levels + ": /slingLevels: expected a level with a velocity"},
           {"Stages/Test1.json", StageOf(Green(InLine), R"("ShotConfig": {"MagazineCapacity": 100000})"),
            "Stages/Test1.json: /components/Stage/ShotConfig/MagazineCapacity: expected a number from 0 to 100"},
           {"Stages/Test1.json", StageOf(Green(InLine), R"("ShotConfig": {"Probabilities": [{"Weight": 1}]})"),
            "Stages/Test1.json: /components/Stage/ShotConfig/Probabilities/0/Shot: expected a resource path"},
           {items, ShippedWith(items, "burningDamageSpan", "1e6"),
            items + ": /burningDamageSpan: expected a number from 0 to 10"},
           {"Configs/StageConfig.json", R"({"stagePaths": ["Stages/Test1", ""]})",
            "Configs/StageConfig.json: /stagePaths/1: expected a resource path"},
           // Templates that the game takes for what must be at their roots.
           {resources, ShippedWith(resources, "mainUITemplate", R"("Effects/BallHit")"),
            resources + ": /mainUITemplate: expected a template with a InGameUI at its root"},
           {resources, ShippedWith(resources, "nextStageUITemplate", R"("Effects/BallHit")"),
            resources + ": /nextStageUITemplate: expected a template with a NextStageUI at its root"},
           {resources, ShippedWith(resources, "explode", R"("Effects/BallHit")"),
            resources + ": /explode: expected a template with a Explosion at its root"},
           {resources, ShippedWith(resources, "hitBallEffect", R"("Ui/Hud")"),
            resources + ": /hitBallEffect: expected a template with a Vfx at its root"},
           {resources, ShippedWith(resources, "breakCageEffect", R"("Ui/Hud")"),
            resources + ": /breakCageEffect: expected a template with a Vfx at its root"},
       }) {
    // A good stage is written first and the bad file after it, since some cases replace that very
    // stage.
    WriteStages({easy});
    WriteAsset(file, contents);
    OpenGame(false);
    // The assets are used in the frames after opening, so the error is expected from running them
    // and not from `OpenGame`.
    EXPECT_THAT([&] { RunSeconds(2); }, testing::ThrowsMessage<AssetError>(HasSubstr(named))) << contents;
    // Takes the bad file away again, so that the next case fails for its own reason and not for
    // this one.
    std::filesystem::remove(assetFolder.Path() / file);
  }
}

TEST_F(InGameTest, ALotRowThatIsNeverDrawnNeedsNoTemplate) {
  // The row of weight 0 lacks its `Enemy`, which is fine because it can't be drawn. A row of
  // weight 1 without its template is an error, as the test above shows for `Shot`.
  const std::string enemy = R"({"template": "Enemies/Locators/Base", "position": )" + std::string(InLine) +
                            R"(, "components": {"EnemyLocator": {"EnemyConfig": {"Probabilities": [
    {"Weight": 0}, {"Weight": 1, "Enemy": "Enemies/Green"}]}}}},)";
  const std::string item = R"({"position": [-3.6, -3], "components": {"ItemLocator": {"Table": {"Probabilities": [
    {"weight": 0}, {"weight": 1, "item": "Pickups/Bombify"}]}}}},)";
  Play(StageOf(enemy + item, R"("ShotConfig": {"MagazineCapacity": 3, "Probabilities": [
    {"Weight": 0}, {"Weight": 1, "Shot": "Shots/Ball"}]})"));
  // The counts show that the other row was drawn in each of the three lots: one enemy, three shots
  // and one item.
  EXPECT_EQ(Context().GetState<FieldState>()->EnemyCount(), 1);
  EXPECT_EQ(Context().GetState<CannonState>()->StandByShotIds().size(), 3u);
  EXPECT_EQ(Scenes::FindComponents<FieldItem>().size(), 1u);
}

TEST_F(InGameTest, AnEnemyCanBeLoadedIntoARunningStage) {
  Play(Easy());
  // Uses the locator of the enemy that is already there. The state and the scene must agree on two
  // enemies afterwards.
  Context().Dispatch(LoadEnemyEvent::Create(Scenes::FindComponent<EnemyLocator>()));
  RunSeconds(0.5);
  EXPECT_EQ(Context().GetState<FieldState>()->EnemyCount(), 2);
  EXPECT_EQ(Scenes::FindComponents<Enemy>().size(), 2u);
}

TEST_F(InGameTest, ASteadyFrameAllocatesNothing) {
  Play(StageOf(Green(OutOfReach) + Place("Gimmicks/Spinner", "[2, 2]")));
  const auto allocationsIn = [&](double seconds) {
    // Lives for the length of the call, so setting up the stage, the pull or the launch is not
    // counted.
    const Testing::AllocationCounter allocations;
    RunSeconds(seconds);
    return allocations.Count();
  };
  // Leaves the start of the stage behind. The waits after the pull and the shot do the same for
  // what they set up once.
  RunSeconds(1);
  EXPECT_EQ(allocationsIn(1), 0u) << "waiting";
  Pull(1);
  RunSeconds(3);
  EXPECT_EQ(allocationsIn(3), 0u) << "aiming";
  Shoot();
  RunSeconds(0.3);
  EXPECT_EQ(allocationsIn(0.5), 0u) << "in flight";
  // The shot has to be still in flight at the end; otherwise the last count would have been taken
  // partly without one.
  EXPECT_EQ(Context().GetState<FieldState>()->ShotCount(), 1);
}

}  // namespace
}  // namespace Kesto::Brackle
