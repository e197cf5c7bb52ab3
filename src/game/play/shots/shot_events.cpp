/*
 * Carries out what shots and cages report, mostly by changing the shot's state in the store.
 */
#include "game/play/shots/shot_events.h"

#include "game/core/context/game_context.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {

void CreateShotStateEvent::Execute(GameContext& context) { _shot->AddStateTo(context); }

void BrokenOutShotEvent::Execute(GameContext& context) { context.GetState<ShotState>(_shotId)->Fire(); }

void ShotWillStopEvent::Execute(GameContext& context) {
  if (const auto state = context.TryGetState<ShotState>(_shot->ShotId())) state->Stop(_extensionSeconds);
}

void ShotMoveAgainEvent::Execute(GameContext&) {
  _shot->State()->MoveAgain();
  // The shot may also blink because of its age, and then moving again must not stop it.
  if (!_shot->State()->IsBlink(_shot->BlinkStartDuration())) _shot->PauseBlink();
}

void InduceExplosionEvent::Execute(GameContext&) { _shot->State()->InduceExplosion(_shot->InducedExplosionDelay()); }

void EndShotLifetimeEvent::Execute(GameContext& context) {
  // Removing the state decides who ends the shot. The shot expires before its state, because
  // Shot::Expire() checks that the state is active.
  if (const auto state = context.TryRemoveState<ShotState>(_shot->ShotId())) {
    _shot->Expire();
    state->Expire();
  }
}

}  // namespace Kesto::Brackle
