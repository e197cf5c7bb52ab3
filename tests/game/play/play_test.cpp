/*
 * Plays the whole game from the outside: it writes stages and a saved record, restarts the program
 * on the game scene, and then acts only through the simulated pointer. Play chains these steps in
 * the order they need, since files and record must be in place before the restart that reads them.
 * Progress is followed by polling the current phase, and results are read back from the files in
 * the data folder.
 */
#include "game/play/play_test.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/platform/preference_store.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "game/core/config/sling_level_config.h"
#include "game/play/flow/game.h"
#include "game/play/hud/item_pouch_ui.h"
#include "game/play/hud/item_ui.h"
#include "main/program.h"

namespace Kesto::Brackle {
namespace {

constexpr Vector2 MidField{375, 800};

// Takes the centre of the local rectangle, not the object's position, so the point is right
// wherever the pivot lies.
Vector2 MiddleOf(const SceneObject& object) {
  const Handle<RectTransform> rect = object.GetComponent<RectTransform>();
  return rect->TransformPoint({rect->LocalRect().Center(), 0});
}

}  // namespace

// Place ends each entry with a comma, so the empty object after the children keeps the list valid
// JSON, even with no children at all.
std::string PlayTest::StageOf(std::string_view children, std::string_view stage) {
  return fmt::format(
      R"({{"template": "Stages/Worlds/Meadow", "components": {{"Stage": {{{}}}}}, "children": [{}{{}}]}})", stage,
      children);
}

std::string PlayTest::Place(std::string_view source, std::string_view position) {
  return fmt::format(R"({{"template": "{}", "position": {}}},)", source, position);
}

void PlayTest::WriteStages(const std::vector<std::string>& stages) const {
  Json::Array paths;
  for (const std::string& stage : stages) {
    // The number comes from the paths gathered so far, so the first stage becomes Stages/Test1.
    const std::string path = fmt::format("Stages/Test{}", paths.size() + 1);
    WriteAsset(path + ".json", stage);
    paths.emplace_back(path);
  }
  WriteAsset("Configs/StageConfig.json", fmt::format(R"({{"stagePaths": {}, "remainShotMedalBonus": 10,
                              "defeatedEnemyBonuses": [{{"enemyType": "Green", "medalAmount": 7}}]}})",
                                                     Json(paths).ToString()));
}

void PlayTest::WriteProgress(const std::string& record) {
  Restart();
  PreferenceStore::Current().SetString("PlayerStorage", record);
  // The record has to be flushed before OpenGame restarts the program, which then loads it from
  // storage.
  PreferenceStore::Current().Flush();
}

void PlayTest::OpenGame(bool awaitPage) {
  Program program = ::Brackle::MakeProgram();
  program.firstScene = "Game";
  Restart(program);
  if (!awaitPage) return;
  // A failed assertion leaves only this method; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(Reaches(InGame::NextStagePageId));
  RunSeconds(0.6);
}

void PlayTest::StartStage() {
  ASSERT_TRUE(Reaches(InGame::NextStagePageId));
  RunSeconds(0.6);
  Tap(PointOf("Page/Start"));
  ASSERT_TRUE(
      RunUntil([&] { return CurrentPhase() == InGame::WaitShotId || CurrentPhase() == InGame::TutorialPhaseId; }));
  // A stage may open with a tutorial, which is tapped away here so that callers need not care.
  if (CurrentPhase() == InGame::TutorialPhaseId) TapOn();
}

void PlayTest::Play(const std::string& stage, std::string_view items) {
  // The same stage stands in all three places, so it is the one played whichever of them the
  // record leads to.
  WriteStages({stage, stage, stage});
  WriteProgress(fmt::format(R"({{"clearedStageNumber":1,"medalAmount":100,"items":[{}]}})", items));
  OpenGame();
  StartStage();
}

void PlayTest::Tap(Vector2 point, double holdSeconds) {
  host.Press(point);
  RunSeconds(holdSeconds);
  host.Release(point);
  RunFrames();
}

// The first match wins, so the ending must be specific enough: "Retire" alone would fit both the
// header button and the one in the dialog.
Vector2 PlayTest::PointOf(std::string_view pathEnd) const {
  for (const Handle<RectTransform>& rect : Scenes::FindComponents<RectTransform>()) {
    if (rect->Owner().Path().ends_with(pathEnd)) return MiddleOf(rect->Owner());
  }
  throw KeyNotFoundError(fmt::format("Nothing on the screen is called {}.", pathEnd));
}

// Looks for the type and not the place, because slots change places as counts change.
Vector2 PlayTest::SlotOf(ItemType type) const {
  for (const Handle<ItemUI>& slot : Scenes::FindComponent<ItemPouchUI>()->Owner().GetComponentsInChildren<ItemUI>()) {
    if (slot->ItemType() == type) return MiddleOf(slot->Owner());
  }
  throw KeyNotFoundError("The pouch has no such slot.");
}

// Levels count from 1. Five units past the level's lower bound keep the pull off the edge: with a
// bound of 100, the pointer goes from y 800 to 695. The pointer stays pressed, and Shoot lets go
// at the same point.
void PlayTest::Pull(int level) {
  const float pull = Context().GetConfig<SlingLevelConfig>()->SlingLevels().at(level - 1).MinY() + 5;
  host.Press(MidField);
  RunFrames();
  _pointer = MidField - Vector2(0, pull);
  host.Move(_pointer);
  RunFrames();
}

void PlayTest::Shoot(int level) {
  Pull(level);
  host.Release(_pointer);
  RunFrames();
}

void PlayTest::Retire() {
  Tap(PointOf("Header/Retire"));
  // The dialog needs this time to open before its own button is tapped.
  RunSeconds(0.4);
  Tap(PointOf("Panel/Retire"));
}

// Taps until the phase changes, waiting up to half a second after each tap. A wait that runs out
// just means another tap, and the limit of 100 keeps a stuck phase from hanging the test.
void PlayTest::TapOn() {
  const PhaseId phase = CurrentPhase();
  for (int taps = 0; taps < 100 && CurrentPhase() == phase; ++taps) {
    Tap(MidField);
    std::ignore = RunUntil([&] { return CurrentPhase() != phase; }, 0.5);
  }
  ASSERT_NE(CurrentPhase(), phase) << "no tap leads on";
}

GameContext& PlayTest::Context() const { return Require(Scenes::FindComponent<Game>()->Context()); }

PhaseId PlayTest::CurrentPhase() const {
  const Handle<Game> game = Scenes::FindComponent<Game>();
  // Gives the empty phase while there is no game or no running stage yet, so Reaches can poll
  // during loading.
  return game && game->InGamePhase() ? game->InGamePhase()->InGameStateMachine().CurrentPhaseId() : PhaseId::Empty;
}

bool PlayTest::Reaches(const PhaseId& phase, double maxSeconds) {
  return RunUntil([&] { return CurrentPhase() == phase; }, maxSeconds);
}

Json PlayTest::StoredProgress() const {
  PreferenceStore::Current().WaitForFlush();
  // Waits for the write to end, then opens a second store on the file, so the result is what
  // reached the disk and not what is held in memory. Without a record it is JSON null.
  const PreferenceStore stored(dataFolder.Path() / "preferences.json");
  return Json::Parse(stored.GetString("PlayerStorage", "null"));
}

// Each line of the log is one JSON object. The parameters come back in the order logged, and the
// list is empty if the file does not exist.
std::vector<Json> PlayTest::Logged(std::string_view event) const {
  std::vector<Json> parameters;
  std::ifstream log(dataFolder.Path() / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    const Json entry = Json::Parse(line);
    if (*entry.Find("event") == Json(event)) parameters.push_back(*entry.Find("params"));
  }
  return parameters;
}

}  // namespace Kesto::Brackle
