#include "game/core/events/game_event.h"

namespace Kesto::Brackle {

void GameEvent::ExecuteAndDispose(GameContext& context) {
  OnWillExecute().Raise();
  Execute(context);
  OnDidExecute().Raise();
  Dispose();
}

Task<> GameEvent::ExecuteAndDisposeAsync(GameContext& context) {
  ExecuteAndDispose(context);
  co_return;
}

void GameEvent::ResetMembers() {
  _onWillExecute.emplace();
  _onDidExecute.emplace();
  Reset();
}

}  // namespace Kesto::Brackle
