/*
 * Plays the game through its screens and saves them as PNG files in one folder. SaveScreens sends
 * one Photographer through the boot and the first stage, then makes a new one for each stage,
 * which starts from LandingScene. The tours carry on from the screen that the last step left open,
 * so their order matters: TourFirstStage follows TourBoot, and TourTimedStage and SaveEnding
 * follow a stage that has been started.
 */
#include <fmt/core.h>

#include "engine/platform/files.h"
#include "game/core/startup/app_def.h"
#include "game/core/store/stage/stage_state.h"
#include "playtest/commands.h"
#include "playtest/players.h"

namespace Playtest {
namespace {

class Photographer {
 public:
  Photographer(const GameRun::Options& options, std::filesystem::path folder)
      : _run(options), _folder(std::move(folder)) {}

  void TourBoot() {
    SaveAfter(1.8, "splash");
    SaveAfter(2.5, "consent");
    _run.Tap("Panel/Agree");
    SaveAfter(0.5, "consent_agreed");
    _run.Tap("Panel/Submit");
    SaveAfter(1, "title");
    _run.Tap("Title/Settings");
    SaveAfter(0.6, "settings");
    _run.Tap("Tracking/OptOut");
    SaveAfter(0.5, "settings_opted_out");
    // Has to be in place before the restart, so that the new boot finds the changed policy
    // version.
    Files::ReplaceAtomically(_run.Host().DataFolder() / "remote_config.json", R"({"privacy_policy_version": 2})");
    _run.Restart();
    SaveAfter(4.5, "reconsent");
  }

  void TourFirstStage() {
    _run.PassTitle();
    SaveAfter(0, "next_stage");
    _run.Tap("Page/Start");
    SaveAfter(0.6, "stage_start");
    _run.RunUntil([] { return GameRun::Phase() == InGame::TutorialPhaseId; }, "the tutorial");
    SaveAfter(1.4, "tutorial");
    _run.TapOn();
    _run.Tap(GameRun::SlotOf(Store::ItemType::Bombify), 0.5);
    SaveAfter(0.5, "item_detail");
    _run.Tap("Panel/Close");
    _run.RunFor(0.5);
    _run.Tap("Header/Retire");
    SaveAfter(0.5, "retire");
    _run.Tap("Panel/Cancel");
    _run.RunFor(0.5);
    _run.Tap(GameRun::SlotOf(Store::ItemType::TimeFreezer));
    SaveAfter(1.5, "time_freeze");
    SaveEnding(AimingPlayer(1), true, "clear");
  }

  /// Saves the stage while a shot is being aimed, and tells whether it is timed.
  bool ShowStage() {
    _run.AwaitPage();
    _run.StartStage();
    _run.RunFor(0.3);
    _run.Pull(SlingLevels()[SlingLevels().size() / 3]);
    SaveAfter(1, fmt::format("stage_{:02}", GameRun::StageNumber()));
    _run.LetGo();
    return GameRun::Context().GetState<Store::StageState>()->HasTimeLimit();
  }

  void TourTimedStage() {
    // No more shots are fired from here on, so that the time can run out.
    _run.RunUntil([] { return GameRun::Context().GetState<Store::StageState>()->RemainSeconds() < 3; }, "the alert");
    SaveAfter(0, "time_running_out");
    _run.RunUntil([] { return GameRun::Phase() != InGame::WaitShotId; }, "the end of the time");
    SaveAfter(4, "time_up");
    _run.TapOn();
    _run.AwaitPage();
    SaveAfter(0, "next_stage_timed");
    _run.StartStage();
    SaveEnding(AimingPlayer(1), true, "clear_timed");
  }

  /// Plays until the stage ends in the way that is wanted.
  void SaveEnding(Player&& player, bool isClear, std::string_view name) {
    // The same player goes through all attempts, so its generator moves on and a retry does not
    // repeat the same draws. The 40th unwanted ending throws, which keeps a stage that never ends
    // as wanted from looping for ever.
    for (int attempt = 1; player.PlayStage(_run) != isClear; ++attempt) {
      _run.TapOn();
      if (attempt == 40) throw Error(fmt::format("never came to see {}", name));
      // An ended stage can lead back to the title or on to a page, and StartStage is called only
      // after either has been dealt with.
      GameRun::IsAtTitle() ? _run.PassTitle() : _run.AwaitPage();
      _run.StartStage();
    }
    SaveAfter(0.8, fmt::format("{}_cut_in", name));
    // The wait adds to the one before, so this picture is taken 4.8 seconds after the ending.
    SaveAfter(4, name);
  }

 private:
  void SaveAfter(double seconds, std::string_view name) {
    _run.RunFor(seconds);
    _run.SaveScreen(_folder / fmt::format("{}.png", name));
  }

  GameRun _run;
  std::filesystem::path _folder;
};

}  // namespace

void SaveScreens(GameRun::Options options, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  options.stage = 1;
  options.itemCount = 2;
  int stageCount = 0;
  {
    // The block destroys this run before the loop makes the next one. The stage count is copied
    // out while the run still exists.
    Photographer photographer(options, folder);
    stageCount = GameRun::StageCount();
    photographer.TourBoot();
    photographer.TourFirstStage();
  }

  options.firstScene = AppDef::Scene::LandingScene;
  bool hasSeenTimed = false;
  bool hasSeenGameOver = false;
  for (int stage = 1; stage <= stageCount; ++stage) {
    options.stage = stage;
    Photographer photographer(options, folder);
    const bool isTimed = photographer.ShowStage();
    // Comes before the check for a time limit, so a timed last stage is played to its clear and
    // gets no timed tour.
    if (stage == stageCount) {
      photographer.SaveEnding(AimingPlayer(1), true, "last_clear");
    } else if (isTimed) {
      // The exchange returns the old flag and sets it, so only the first timed stage gets the
      // tour. Below, `stage > 1` is tested first, so stage 1 does not use up the game-over flag.
      if (!std::exchange(hasSeenTimed, true)) photographer.TourTimedStage();
    } else if (stage > 1 && !std::exchange(hasSeenGameOver, true)) {
      photographer.SaveEnding(RandomPlayer(1), false, "game_over");
    }
  }
}

}  // namespace Playtest
