#include "foundation/pools/destroy_event_handler.h"

#include <utility>

namespace Wexlor {

void DestroyEventHandler::SetDestroyedHandler(std::function<void()> action) {
  _destroyedHandler = std::move(action);
  // `OnDestroyed` would not do: an object that never was active does not get it.
  _watch = DestroyToken().Register([this] { RunHandler(); });
}

void DestroyEventHandler::RunHandler() {
  if (const auto handler = std::exchange(_destroyedHandler, nullptr)) Deliver("OnDestroyed", handler);
}

}  // namespace Wexlor
