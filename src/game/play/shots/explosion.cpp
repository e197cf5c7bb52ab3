/*
 * Copies the bomb's strength and place while attaching and then works from its own fields, without
 * going back to the shot. At each input step it takes the newcomers from the area scan: a shot
 * among them is told to explode, and any other target takes a hit. It detaches itself at the first
 * update that finds no particles running.
 */
#include "game/play/shots/explosion.h"

#include "game/play/behaviours/vfx.h"
#include "game/play/shots/hit_events.h"
#include "game/play/shots/shot.h"
#include "game/play/shots/shot_events.h"

namespace Kesto::Brackle {

Task<> Explosion::OnAttach(GameContext& context, Handle<Shot> shot) {
  co_await InGameBehaviour::OnAttach(context);
  _particleSystems = Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
  _shotId = shot->ShotId();
  _damage = shot->Damage();
  _explosionForce = shot->ExplosionForce();
  _explosionRadius = shot->ExplosionRadius();
  _center = shot->Center();
  _burningEmitter = shot->BurningEmitter();
  _area.Watch(Owner().GetComponent<CircleCollider>());
}

void Explosion::OnInput(GameContext& context) {
  for (const Handle<IShotTarget>& target : _area.Scan()) {
    if (!target->CanHit(_shotId)) continue;
    if (const auto bomb = target.As<Shot>()) {
      DispatchEvent(InduceExplosionEvent::Create(bomb));
    } else {
      DispatchHit(context, *this, *target);
    }
  }
}

void Explosion::OnUpdate(GameContext&) {
  if (!IsAnyRunning(_particleSystems)) Detach();
}

void Explosion::OnDidDeactivate(GameContext& context) {
  InGameBehaviour::OnDidDeactivate(context);
  // Targets still inside count as new if the explosion becomes active again.
  _area.Clear();
}

}  // namespace Kesto::Brackle
