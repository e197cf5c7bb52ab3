/*
 * Measures how simulated players fare over the stages. `PlayCampaign` keeps one run and one player
 * going from title to title and repeats a stage until it is cleared, while `PrintBalance` starts a
 * fresh run for each seed, so that no attempt affects another.
 */
#include <fmt/core.h>

#include "game/core/startup/app_def.h"
#include "playtest/commands.h"
#include "playtest/players.h"

namespace Playtest {
namespace {

constexpr int MaxAttempts = 40;

template <class Kind>
int ClearPercentage(int stage, int seeds) {
  int clears = 0;
  for (uint64_t seed = 1; std::cmp_less_equal(seed, seeds); ++seed) {
    try {
      GameRun run({.seed = seed, .stage = stage, .firstScene = AppDef::Scene::LandingScene});
      run.AwaitPage();
      run.StartStage();
      clears += Kind(seed).PlayStage(run);
    } catch (const std::exception& error) {
      throw Error(fmt::format("stage {} with seed {}: {}", stage, seed, error.what()));
    }
  }
  // Rounds down: 2 clears with 3 seeds give 66. `seeds` must not be zero.
  return clears * 100 / seeds;
}

int CountStages() {
  const GameRun run({});
  return GameRun::StageCount();
}

}  // namespace

void PlayCampaign(const GameRun::Options& options) {
  GameRun run(options);
  AimingPlayer player(options.seed);
  run.PassTitle();
  for (int stage = 1, attempt = 1; stage <= GameRun::StageCount(); ++attempt) {
    run.AwaitPage();
    if (GameRun::StageNumber() != stage)
      throw Error(fmt::format("expected stage {}, not {}", stage, GameRun::StageNumber()));
    // Attempts count from 1, so the fortieth is still played and the throw comes before a
    // forty-first.
    if (attempt > MaxAttempts) throw Error(fmt::format("stage {} was lost {} times in a row", stage, MaxAttempts));
    run.StartStage();
    // A clear advances `stage` and sets `attempt` to 0, which the loop's increment makes 1 for the
    // next stage.
    if (player.PlayStage(run)) fmt::print("stage {} cleared at attempt {}\n", stage++, std::exchange(attempt, 0));
    run.TapOn();
  }
  run.RunUntil(GameRun::IsAtTitle, "the title");
  run.RunFor(1);
  run.Close();
  fmt::print("back at the title after {:.0f} minutes of play\n", run.Host().Now() / 60);
}

void PrintBalance(int firstStage, int lastStage, int seeds) {
  fmt::print("stage  aiming  random\n");
  for (int stage = firstStage, last = std::min(lastStage, CountStages()); stage <= last; ++stage) {
    fmt::print("{:5}  {:5}%  {:5}%\n", stage, ClearPercentage<AimingPlayer>(stage, seeds),
               ClearPercentage<RandomPlayer>(stage, seeds));
  }
}

}  // namespace Playtest
