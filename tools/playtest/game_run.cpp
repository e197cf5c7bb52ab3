/*
 * Drives the game frame by frame on a headless host and turns what goes wrong into exceptions.
 * Waiting, tapping and pulling all come down to `RunFrame`, which advances the host, runs one
 * frame and throws once an error has been logged. The static methods read the current scene, and
 * the navigation methods use them to decide what to tap and when the game has moved on.
 */
#include "playtest/game_run.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "game/core/config/stage_config.h"
#include "game/core/startup/app_def.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/play/flow/game.h"
#include "game/play/hud/item_ui.h"
#include "main/program.h"

namespace Playtest {
namespace {

constexpr int ItemTypeCount = 6;

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brackle-playtest-XXXXXX";
  if (!mkdtemp(pattern.data())) throw IoError("cannot make a temporary folder");
  return pattern;
}

// Stores stage 5 as 4 cleared stages, and gives every item type the same count. The constructor
// calls this before `Restart`, so the progress is there when the program first starts.
void StoreProgress(const std::filesystem::path& dataFolder, int stage, int itemCount) {
  Json::Array items;
  for (int type = 0; type < ItemTypeCount; ++type)
    items.emplace_back(Json::Members{{"type", type}, {"count", itemCount}});
  PreferenceStore preferences(dataFolder / "preferences.json");
  preferences.SetString("PlayerStorage",
                        Json(Json::Members{{"clearedStageNumber", stage - 1}, {"items", items}}).ToString());
  preferences.Flush();
}

}  // namespace

GameRun::ErrorWatch::ErrorWatch()
    : _previous(Console::SetSink([this](Severity severity, std::string_view message) {
        // Later errors are dropped, so the one reported is the first. Assigning copies the text
        // out of the view.
        if (severity >= Severity::Error && !_error) _error = message;
      })) {}

// The error is not cleared, so once one is logged every later call throws too.
void GameRun::ErrorWatch::ThrowIfAny() const {
  if (_error) throw Error("the game logged an error: " + *_error);
}

// `_ownsDataFolder` must be declared before `_host`, whose initializer reads it to choose the
// folder.
GameRun::GameRun(const Options& options)
    : _options(options),
      _ownsDataFolder(options.dataFolder.empty()),
      _host({_ownsDataFolder ? MakeTemporaryFolder() : options.dataFolder,
             {::Brackle::DefaultAssetFolder()},
             options.seed}) {
  if (options.display) {
    _display = &_host.AddDisplay(*options.display);
    // Drawing stays off except for the one frame that `SaveScreen` wants.
    _display->SetDrawing(false);
  }
  const Vector2 size = _host.GetScreen().size;
  _host.SetScreen({size, {{0, options.notch / 2}, {size.x, size.y - options.notch * 1.5f}}});
  if (options.stage) StoreProgress(_host.DataFolder(), *options.stage, options.itemCount);
  Restart();
}

GameRun::~GameRun() {
  // The runtime was built on the host and its data folder, so it ends before the folder is
  // removed. A folder given by the caller stays.
  _runtime.reset();
  std::error_code ignored;
  if (_ownsDataFolder) std::filesystem::remove_all(_host.DataFolder(), ignored);
}

// The destructor does not look at the errors, so those logged while the program shuts down surface
// only through this call.
void GameRun::Close() {
  _runtime.reset();
  _errors.ThrowIfAny();
}

void GameRun::Restart() {
  Program program = ::Brackle::MakeProgram();
  program.firstScene = _options.firstScene;
  // `emplace` destroys a running program before it builds the next. Both use the same host, and so
  // the same data folder.
  _runtime.emplace(_host, program);
}

void GameRun::RunFrame(double seconds) {
  _host.Advance(seconds);
  _runtime->RunFrame();
  _errors.ThrowIfAny();
}

void GameRun::RunFor(double seconds) {
  // The condition never holds, so only the time limit ends the run.
  TryRunUntil([] { return false; }, seconds);
}

bool GameRun::TryRunUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before the time, so one that already holds runs no frame, and one met
  // by the last frame still counts.
  for (const double end = _host.Now() + maxSeconds; !condition(); RunFrame()) {
    if (_host.Now() >= end) return false;
  }
  return true;
}

void GameRun::RunUntil(const std::function<bool()>& condition, std::string_view what) {
  if (!TryRunUntil(condition, 120)) throw Error(fmt::format("waited in vain for {}", what));
}

void GameRun::SaveScreen(const std::filesystem::path& file) {
  // Needs a run made with `Options::display`; otherwise `_display` is null.
  Require(_display).SetDrawing(true);
  RunFrame();
  _display->SavePng(file);
  _display->SetDrawing(false);
}

std::optional<Vector2> GameRun::Find(std::string_view pathEnd) {
  // Comparing the last name first spares most objects the full path. Without a slash, `rfind`
  // gives `npos`, which plus 1 wraps to 0 and keeps the whole string.
  const std::string_view name = pathEnd.substr(pathEnd.rfind('/') + 1);
  for (const Handle<RectTransform>& rect : Scenes::FindComponents<RectTransform>()) {
    // This compares plain text, so "Panel/Close" also matches a path that ends in
    // "SubPanel/Close".
    if (rect->Owner().Name() == name && rect->Owner().Path().ends_with(pathEnd)) {
      return rect->TransformPoint({rect->LocalRect().Center(), 0});
    }
  }
  return std::nullopt;
}

bool GameRun::IsAtTitle() { return Scenes::CurrentName() == AppDef::Scene::Boot; }

PhaseId GameRun::Phase() {
  for (const auto& root : Scene::Current().roots) {
    const Handle<Game> game = root->GetComponent<Game>();
    if (game && game->InGamePhase()) return game->InGamePhase()->InGameStateMachine().CurrentPhaseId();
  }
  return PhaseId::Empty;
}

GameContext& GameRun::Context() {
  for (const auto& root : Scene::Current().roots) {
    if (const Handle<Game> game = root->GetComponent<Game>()) return Require(game->Context());
  }
  throw InvalidOperationError("The game is not being played.");
}

int GameRun::StageNumber() { return Context().GetState<Store::InGameState>()->StageNumber(); }

int GameRun::StageCount() {
  return static_cast<int>(Assets::Load<StageConfig>("Configs/StageConfig")->StagePaths().size());
}

bool GameRun::CanAim() {
  // Checking the phase first also keeps `Context` from throwing outside play.
  if (Phase() != InGame::WaitShotId) return false;
  const auto cannon = Context().GetState<Store::CannonState>();
  return cannon->IsShotReady() && !cannon->IsEmpty();
}

Vector2 GameRun::SlotOf(Store::ItemType type) {
  for (const Handle<ItemUI>& slot : Scenes::FindComponents<ItemUI>()) {
    if (slot->ItemType() == type && slot->IsActiveAndEnabled()) return slot->GetTransform().Position();
  }
  throw KeyNotFoundError("no slot for that item is shown");
}

void GameRun::Tap(Vector2 point, double holdSeconds) {
  Press(point);
  RunFor(holdSeconds);
  Release(point);
  // Without this frame the game would not have seen the release when the method returns.
  RunFrame();
}

void GameRun::Tap(std::string_view pathEnd, double holdSeconds) {
  const auto point = Find(pathEnd);
  if (!point) throw KeyNotFoundError(fmt::format("nothing on the screen is called {}", pathEnd));
  Tap(*point, holdSeconds);
}

void GameRun::Pull(const SlingLevel& level) {
  Press(MidField);
  RunFrame();
  // Aims for the middle of the band, but at most 20 past its near edge: a band from 100 to 200 is
  // pulled to 120, not 150.
  _pointer = MidField - Vector2(0, std::min((level.MinY() + level.MaxY()) / 2, level.MinY() + 20));
  _host.Move(_pointer);
  RunFrame();
}

void GameRun::LetGo() {
  // Releases where `Pull` left the pointer, so a `Pull` must come before.
  Release(_pointer);
  RunFrame();
}

void GameRun::PassTitle() {
  for (int attempts = 0; IsAtTitle(); ++attempts) {
    if (attempts == 30) throw Error("the title does not lead on");
    // Tapped only until the `On` mark is found, so that later rounds leave the consent alone.
    if (Find("Panel/Agree") && !Find("Agree/Off/On")) Tap("Panel/Agree");
    for (const char* button : {"Panel/Submit", "Panel/Close", "Title/Start"}) {
      if (const auto point = Find(button)) {
        Tap(*point);
        // At most one of these buttons is tapped per round, the first found in this order, since a
        // tap can change what is shown.
        break;
      }
    }
    RunFor(0.5);
  }
  AwaitPage();
}

void GameRun::AwaitPage() {
  RunUntil([] { return Phase() == InGame::NextStagePageId; }, "the next-stage page");
  RunFor(0.8);
}

void GameRun::StartStage() {
  Tap("Page/Start");
  RunUntil([] { return Phase() == InGame::WaitShotId || Phase() == InGame::TutorialPhaseId; },
           "the start of the stage");
  // The tutorial is tapped away, so that the caller can begin with a turn.
  if (Phase() == InGame::TutorialPhaseId) TapOn();
}

void GameRun::TapOn() {
  const PhaseId phase = Phase();
  for (int taps = 0; Phase() == phase; ++taps) {
    if (taps == 60) throw Error("no tap leads on");
    Tap(MidField);
    // Waits up to half a second for the tap to take effect, but stops as soon as the phase
    // changes, so that no extra tap lands in the next one.
    TryRunUntil([&] { return Phase() != phase; }, 0.5);
  }
}

// Pairs the host's event with an entry in `_touches`. Input sent straight to the host is not
// recorded there.
void GameRun::Press(Vector2 point) {
  _host.Press(point);
  _touches.push_back({Clock::FrameCount(), true, point});
}

void GameRun::Release(Vector2 point) {
  _host.Release(point);
  _touches.push_back({Clock::FrameCount(), false, point});
}

void GameRun::Retire() {
  Tap("Header/Retire");
  RunFor(0.5);
  // The second tap confirms in the dialog, if one has opened.
  if (const auto point = Find("Panel/Retire")) Tap(*point);
}

}  // namespace Playtest
