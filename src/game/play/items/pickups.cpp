/*
 * Turns a fired shot's entry into a pickup's trigger into an event. OnAreaEnter checks the contact
 * and dispatches what CreateAcquireEvent makes for the concrete pickup. That event books the gain
 * and calls back Acquire, which plays sound and effect and then detaches.
 */
#include "game/play/items/pickups.h"

#include "app/util/ks_sound_util.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/items/acquire_events.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {

Task<> Pickup::Acquire(GameContext& context) {
  // Set before the wait, so that OnAreaEnter turns away a shot that enters while the effect plays.
  _isAcquired = true;
  Core::KsSoundUtil::PlayOneShot(acquireSound);
  const auto& effect = context.GetConfig<InGameResourceConfig>()->AcquireItemEffect();
  co_await Vfx::Place(context, effect, GetTransform().Position())->PlayAsync(context, DestroyToken());
  Detach();
}

void Pickup::OnAreaEnter(Collider& other) {
  if (_isAcquired || !InFrameCycle() || !Context().GetState<InGameState>()->IsPlaying()) return;
  // The collider may sit on a child of the shot, so the search goes up through the parents.
  const auto shot = other.Owner().GetComponentInParent<Shot>();
  if (shot && shot->InFrameCycle() && shot->State()->IsFired()) DispatchEvent(CreateAcquireEvent());
}

GameEventPtr FieldItem::CreateAcquireEvent() { return AcquireItemEvent::Create(this); }

GameEventPtr FieldMedal::CreateAcquireEvent() { return AcquireMedalEvent::Create(this); }

}  // namespace Kesto::Brackle
