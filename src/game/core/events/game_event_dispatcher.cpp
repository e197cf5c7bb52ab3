#include "game/core/events/game_event_dispatcher.h"

#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

void GameEventDispatcher::ExecuteImmediate(GameContext& context, GameEventPtr event) {
  const Lifetime::Scope scope(context.WorkLifetime());
  Require(event).ExecuteAndDispose(context);
}

Task<> GameEventDispatcher::DispatchAsync(GameContext& context, GameEventPtr event) {
  const Lifetime::Scope scope(context.WorkLifetime());
  return Require(event).ExecuteAndDisposeAsync(context);
}

void GameEventDispatcher::ExecuteAll(GameContext& context) {
  while (!_events.empty()) {
    GameEventPtr event = std::move(_events.front());
    _events.pop();
    ExecuteImmediate(context, std::move(event));
  }
}

}  // namespace Kesto::Brackle
