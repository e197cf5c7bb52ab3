/*
 * Plays stages turn by turn, with pulls and releases through a GameRun. PlayStage waits until a
 * shot can be aimed, leaves it to the player's TakeTurn, and repeats this until the phase is no
 * longer WaitShotId. Both players draw their choices from the inherited generator.
 */
#include "playtest/players.h"

#include "engine/scene/scenes.h"
#include "game/core/config/sling_level_config.h"
#include "playtest/flight_forecast.h"

namespace Playtest {
namespace {

constexpr float PullSeconds = 0.35f;
constexpr float TimingError = 0.1f;
constexpr int GlancesBeforeSettling = 30;
constexpr float GoodScore = 0.75f;

}  // namespace

std::span<const SlingLevel> SlingLevels() { return GameRun::Context().GetConfig<SlingLevelConfig>()->SlingLevels(); }

bool Player::PlayStage(GameRun& run) {
  const auto hasEnded = [] { return GameRun::Phase() != InGame::WaitShotId; };
  while (true) {
    run.RunUntil([&] { return hasEnded() || GameRun::CanAim(); }, "the next turn");
    if (hasEnded()) return GameRun::Phase() == InGame::StageClearId;
    TakeTurn(run);
    run.RunFor(0.1);
  }
}

const SlingLevel& Player::AnyLevel() { return SlingLevels()[_random.Range(0, static_cast<int>(SlingLevels().size()))]; }

void RandomPlayer::TakeTurn(GameRun& run) {
  run.Pull(AnyLevel());
  run.RunFor(_random.Range(0.2f, 1.2f));
  run.LetGo();
}

void AimingPlayer::TakeTurn(GameRun& run) {
  const Vector2 muzzle = Scenes::FindObject("Muzzle")->GetTransform().Position();
  FlightForecast forecast;
  forecast.Observe(run.Host().Now());
  SlingLevel chosen = AnyLevel();
  for (int glance = 0; glance < GlancesBeforeSettling; ++glance) {
    run.RunFor(0.1);
    // Aiming can end during the wait. The turn is then dropped without a pull, and PlayStage
    // decides what comes next.
    if (!GameRun::CanAim()) return;
    forecast.Observe(run.Host().Now());
    float best = 0;
    for (const SlingLevel& level : SlingLevels()) {
      // A little whim keeps the player from repeating one failing shot for ever.
      const float score = forecast.Score(muzzle, level.Velocity(), PullSeconds) * _random.Range(0.85f, 1.15f);
      if (score <= best) continue;
      best = score;
      chosen = level;
    }
    // The bar sinks with each glance: 0.75 at the first, 0.375 at the sixteenth, 0.025 at the
    // last. Without motion there is nothing to wait for, so the best level so far is taken.
    const float patience = 1 - static_cast<float>(glance) / GlancesBeforeSettling;
    if (best > GoodScore * patience || !forecast.SeesMotion()) break;
  }
  // The sum of three even draws is close to a bell curve, and has a deviation of 1.
  const float error = _random.Range(-1.0f, 1.0f) + _random.Range(-1.0f, 1.0f) + _random.Range(-1.0f, 1.0f);
  run.Pull(chosen);
  // An error from -3 to 3 gives a hold of about 0 to 0.6 seconds, around a mean of 0.3.
  run.RunFor(PullSeconds - 0.05f + error * TimingError);
  run.LetGo();
}

}  // namespace Playtest
