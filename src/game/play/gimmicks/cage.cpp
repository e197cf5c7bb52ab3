/*
 * Collects the shots below the cage on attach, attaches them too, and works on that list in
 * `_shots` from then on. Defeat announces each shot, pushes it away from the source's centre, and
 * then hides the frame and the gauge. Detaching takes the cage and its shots together.
 */
#include "game/play/gimmicks/cage.h"

#include "engine/core/pooled_list.h"
#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"
#include "game/play/behaviours/in_game_helper.h"
#include "game/play/hud/hp_viewer.h"
#include "game/play/shots/shot.h"
#include "game/play/shots/shot_events.h"

namespace Kesto::Brackle {

void Cage::Describe(TypeBuilder<Cage>& type) {
  type.Base<DamageTargetGimmick>()
      .Field("cageFrame", &Cage::cageFrame)
      .Field("cageContent", &Cage::cageContent)
      .Field("HitStopSeconds", &Cage::hitStopSeconds);
}

void Cage::Defeat(const IDamageSource& source) {
  for (const auto& shot : _shots) {
    DispatchEvent(BrokenOutShotEvent::Create(shot->ShotId()));
    shot->BreakOut(source.ExplosionForce(), source.Center(), source.ExplosionRadius());
  }
  cageFrame->SetActive(false);
  _hpViewer->SetActive(false);
}

Task<> Cage::OnAttach(GameContext& context) {
  // The base comes first, as it sets `_state` and `_hpViewer`, which `IsBurning` and `Defeat` use
  // without a check.
  co_await DamageTargetGimmick::OnAttach(context);
  // Hidden shots must be found too, or they would be neither attached nor shown later.
  _shots = Owner().GetComponentsInChildren<Shot>(Search::IncludeInactive);
  PooledList<Task<>> attaches;
  for (const auto& shot : _shots) attaches.push_back(context.AttachAsync(shot));
  co_await InGameHelper::WhenAll(attaches);
}

void Cage::OnDidAttach(GameContext& context, bool isActive) {
  DamageTargetGimmick::OnDidAttach(context, isActive);
  // The shots' own did-attaches, which hide them, come before this one.
  for (const auto& shot : _shots) shot->SetActive(true);
}

Task<> Cage::OnActivate(GameContext& context) {
  for (const auto& shot : _shots) shot->SetActive(true);
  return DamageTargetGimmick::OnActivate(context);
}

void Cage::OnDidDeactivate(GameContext& context) {
  DamageTargetGimmick::OnDidDeactivate(context);
  // From here `Shots()` is empty until the next attach or `SetShots`.
  _shots.clear();
}

Task<> Cage::DetachAsync() {
  PooledList<Task<>> detaches;
  detaches.push_back(DamageTargetGimmick::DetachAsync());
  for (const auto& shot : _shots) {
    // A shot may be gone by now, so its handle is tested before use.
    if (shot) detaches.push_back(shot->DetachAsync());
  }
  return InGameHelper::WhenAll(detaches);
}

}  // namespace Kesto::Brackle
