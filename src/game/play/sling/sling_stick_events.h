#pragma once

#include "engine/core/math.h"
#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

/// Starts a pull at a screen position.
class SlingStickTouchDownEvent final : public InGameEvent<SlingStickTouchDownEvent> {
 public:
  auto Payload() { return std::tie(_position); }

 private:
  void Execute(GameContext& context) override;

  Vector2 _position;
};

/// Moves the pull. The device vibrates when that changes the level.
class SlingStickDraggingEvent final : public InGameEvent<SlingStickDraggingEvent> {
 public:
  auto Payload() { return std::tie(_position); }

 private:
  void Execute(GameContext& context) override;

  Vector2 _position;
};

/// Ends the pull, and leaves its level for the shot.
class SlingStickTouchUpEvent final : public InGameEvent<SlingStickTouchUpEvent> {
 public:
  auto Payload() { return std::tie(_position); }

 private:
  void Execute(GameContext& context) override;

  Vector2 _position;
};

class SlingStickCancelDragEvent final : public InGameEvent<SlingStickCancelDragEvent> {
  void Execute(GameContext& context) override;
};

}  // namespace Kesto::Brackle
