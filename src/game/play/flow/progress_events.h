#pragma once

#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

/// Opens play, once for each visit of the scene: loads the configurations and the stored progress.
class InGameStartEvent final : public AsyncInGameEvent<InGameStartEvent> {
  Task<> ExecuteAsync(GameContext& context) override;
};

/// Starts the stored progress over, after the final stage.
class ClearStorageEvent final : public InGameEvent<ClearStorageEvent> {
  void Execute(GameContext& context) override;
};

/// Brings the `InGameState` in line with the stored record. A stage number that is not in the list of stages, which
/// remote configuration can shorten, is held to its first or last.
void ResumeStoredProgress(GameContext& context);

}  // namespace Kesto::Brackle
