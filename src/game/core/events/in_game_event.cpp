#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

void AsyncInGameEvent<>::ExecuteAndDispose(GameContext& context) { Forget(ExecuteAndDisposeAsync(context)); }

Task<> AsyncInGameEvent<>::ExecuteAndDisposeAsync(GameContext& context) {
  OnWillExecute().Raise();
  co_await ExecuteAsync(context);
  OnDidExecute().Raise();
  Dispose();
}

}  // namespace Kesto::Brackle
