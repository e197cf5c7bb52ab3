#pragma once

#include <memory>
#include <vector>

#include "foundation/core/fast_composite_disposable.h"
#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

/// Starts the prepared stage: attaches it and a new HUD, and sets the game clock going. The clock runs until the given
/// subscriptions are disposed, on whichever stage's states are there.
class StageStartEvent final : public AsyncInGameEvent<StageStartEvent> {
 public:
  auto Payload() { return std::tie(_subscriptions); }

 private:
  Task<> ExecuteAsync(GameContext& context) override;
  /// Gives the attaches that it has begun.
  std::vector<Task<>> AttachNextState(GameContext& context);

  std::shared_ptr<Wexlor::FastCompositeDisposable> _subscriptions;
};

/// A timed stage counts down from now.
class TimerStartEvent final : public InGameEvent<TimerStartEvent> {
  void Execute(GameContext& context) override;
};

/// Advances the game clock by a frame, and samples the device's acceleration. Between two stages it does nothing.
class WillInputEvent final : public InGameEvent<WillInputEvent> {
  void Execute(GameContext& context) override;
};

/// Advances the game clock by a physics step. Between two stages it does nothing.
class WillPhysicsStepEvent final : public InGameEvent<WillPhysicsStepEvent> {
  void Execute(GameContext& context) override;
};

}  // namespace Kesto::Brackle
