#pragma once

#include "engine/scene/handle.h"
#include "game/core/events/in_game_event.h"
#include "game/core/store/ids.h"

namespace Kesto::Brackle {

class Shot;

/// An event whose payload is a shot.
template <class TEvent>
class SingleShotEvent : public InGameEvent<TEvent> {
 public:
  auto Payload() { return std::tie(_shot); }

 protected:
  Handle<Shot> _shot;
};

class CreateShotStateEvent final : public SingleShotEvent<CreateShotStateEvent> {
  void Execute(GameContext& context) override;
};

/// A shot that a cage lets out counts as fired from now on.
class BrokenOutShotEvent final : public InGameEvent<BrokenOutShotEvent> {
 public:
  auto Payload() { return std::tie(_shotId); }

 private:
  void Execute(GameContext& context) override;

  ShotId _shotId;
};

/// The shot has slowed down, and counts as stopped once the extension is over.
class ShotWillStopEvent final : public InGameEvent<ShotWillStopEvent> {
 public:
  auto Payload() { return std::tie(_shot, _extensionSeconds); }

 private:
  void Execute(GameContext& context) override;

  Handle<Shot> _shot;
  float _extensionSeconds = 0;
};

class ShotMoveAgainEvent final : public SingleShotEvent<ShotMoveAgainEvent> {
  void Execute(GameContext& context) override;
};

/// Sets a bomb off, after its delay.
class InduceExplosionEvent final : public SingleShotEvent<InduceExplosionEvent> {
  void Execute(GameContext& context) override;
};

/// Does nothing for a shot that has ended already.
class EndShotLifetimeEvent final : public SingleShotEvent<EndShotLifetimeEvent> {
  void Execute(GameContext& context) override;
};

}  // namespace Kesto::Brackle
