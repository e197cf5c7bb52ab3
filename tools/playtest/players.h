#pragma once

#include "engine/core/random.h"
#include "playtest/game_run.h"

namespace Playtest {

/// Someone who plays stages through the pointer alone, and uses no items.
class Player {
 public:
  explicit Player(uint64_t seed) : _random(seed) {}
  virtual ~Player() = default;

  /// From the stage's first turn until it has ended. Tells whether it was cleared.
  bool PlayStage(GameRun& run);
  virtual void TakeTurn(GameRun& run) = 0;

 protected:
  const SlingLevel& AnyLevel();

  RandomGenerator _random;
};

/// Pulls to any level, at any moment.
class RandomPlayer final : public Player {
 public:
  using Player::Player;
  void TakeTurn(GameRun& run) override;
};

/// Aims by where the preview would go, waits a little for a moving target, and lets go about a tenth of a second early
/// or late.
class AimingPlayer final : public Player {
 public:
  using Player::Player;
  void TakeTurn(GameRun& run) override;
};

std::span<const SlingLevel> SlingLevels();

}  // namespace Playtest
