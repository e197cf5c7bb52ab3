#pragma once

#include "engine/scene/handle.h"
#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

class Shot;

class ReadyShotEvent final : public InGameEvent<ReadyShotEvent> {
  void Execute(GameContext& context) override;
};

/// Fires the next shot, if there is one, at the sling's level. A timed stage draws another for the magazine.
class ShotEvent final : public InGameEvent<ShotEvent> {
  void Execute(GameContext& context) override;
  static void EnqueueShot(GameContext& context, const Handle<Shot>& shot);
};

/// Starts the next shot's preview at the sling's level.
class SimulateShotEvent final : public InGameEvent<SimulateShotEvent> {
  void Execute(GameContext& context) override;
};

}  // namespace Kesto::Brackle
