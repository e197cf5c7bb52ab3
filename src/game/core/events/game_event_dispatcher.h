#pragma once

#include <queue>

#include "engine/core/disposable.h"
#include "game/core/events/game_event.h"

namespace Kesto::Brackle {

/// Executes game events for a `GameContext`, in the caller's stack and within the context's lifetime.
class GameEventDispatcher final : public IDisposable {
 public:
  void Dispatch(GameContext& context, GameEventPtr event) { ExecuteImmediate(context, std::move(event)); }
  void ExecuteImmediate(GameContext& context, GameEventPtr event);

  /// Ends when the event has been executed, and fails if it does.
  Task<> DispatchAsync(GameContext& context, GameEventPtr event);

  /// Executes the queued events, the oldest first. Every dispatch is immediate, so there are none.
  void ExecuteAll(GameContext& context);
  void Dispose() override { _events = {}; }

 private:
  std::queue<GameEventPtr> _events;
};

}  // namespace Kesto::Brackle
