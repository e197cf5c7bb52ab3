/*
 * Keeps the cannon's shots in their places and moves them up after each launch. The handles lie in
 * _shots by id, while the order comes from CannonState; WaitingShots() joins the two, and a shot's
 * index in its result is its slot. Fire() takes a shot out of the map and starts RotateMagazine(),
 * which gives the remaining shots their new slots after a delay. Simulate() hands the level to the
 * shot's own preview and manages the plunger effect, which OnUpdate takes away when the preview
 * ends.
 */
#include "game/play/sling/cannon.h"

#include <algorithm>

#include "app/util/ks_sound_util.h"
#include "engine/core/pooled_list.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/when.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/util/resource_helper.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/gimmicks/pusher.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {
namespace {

constexpr int RotationDelayMilliseconds = 1000;

}  // namespace

void Cannon::Describe(TypeBuilder<Cannon>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("Muzzle", &Cannon::Muzzle)
      .Field("MagazineHead", &Cannon::MagazineHead)
      .Field("MagazineTail", &Cannon::MagazineTail)
      .Field("DisplayMagazineCount", &Cannon::DisplayMagazineCount)
      .Field("MagazineMoveDurationSeconds", &Cannon::MagazineMoveDurationSeconds)
      .Field("MagazineMoveEasingType", &Cannon::MagazineMoveEasingType)
      .Field("pushers", &Cannon::pushers)
      .Field("plungerPosition", &Cannon::plungerPosition)
      .Field("fireSound", &Cannon::fireSound);
}

Vector3 Cannon::GetShotPosition(int slot) const {
  if (slot <= 0) return Muzzle->Position();
  // With a count of 0 every slot above the muzzle ends here, so the division below never sees a
  // zero.
  if (slot > DisplayMagazineCount) return MagazineTail->Position();
  // With a count of 4, slot 1 is at the head, slot 2 a quarter of the way along and slot 4 three
  // quarters; slot 5 and beyond are at the tail.
  const float along = static_cast<float>(slot - 1) / static_cast<float>(DisplayMagazineCount);
  return MagazineHead->Position() + (MagazineTail->Position() - MagazineHead->Position()) * along;
}

void Cannon::AddShot(const Handle<Shot>& shot) {
  if (!_shots.emplace(shot->ShotId(), shot).second) throw ArgumentError("The cannon holds that shot already.");
}

Handle<Shot> Cannon::TryGetShot(ShotId id) const {
  const auto found = _shots.find(id);
  return found == _shots.end() ? nullptr : found->second;
}

Handle<Shot> Cannon::TryRemoveShot(ShotId id) {
  // The handle is copied before the entry goes. An unknown id gives an empty handle and erases
  // nothing.
  Handle<Shot> shot = TryGetShot(id);
  _shots.erase(id);
  return shot;
}

void Cannon::Fire(ShotId id, const SlingLevel& level) {
  // Once it is out of the map, WaitingShots() skips this shot, even if the state should still list
  // it.
  const Handle<Shot> shot = TryRemoveShot(id);
  if (!shot) return;
  shot->Fire(level);
  Core::KsSoundUtil::PlayOneShot(fireSound);
  Forget(RotateMagazine());
}

void Cannon::Simulate(ShotId id, const SlingLevel& level) {
  if (const Handle<Shot> shot = TryGetShot(id)) shot->Simulate(level);

  const auto& effects = Context().GetConfig<InGameResourceConfig>()->PlungerEffects();
  const auto row = std::ranges::find(effects, level.Level(), &PlungerEffect::SlingLevel);
  // A level without an effect leaves the current one in place until OnUpdate removes it.
  if (row == effects.end()) return;
  RemovePlungerEffect();
  _plungerVfx = ResourceHelper::Instantiate(row->Effect(), plungerPosition);
  Forget(Context().AttachAsync(_plungerVfx));
}

Task<> Cannon::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  // Another attach would otherwise meet the old entries, and AddShot would throw.
  _shots.clear();
  _state = context.GetState<CannonState>();
  PooledList<Task<>> attaches;
  for (const auto& pusher : pushers) attaches.push_back(context.AttachAsync(pusher));
  // Here the slots follow the order of the child objects, not that of the state. Inactive shots
  // are included, so hidden ones are found as well.
  for (int slot = 0; const auto& shot : Owner().GetComponentsInChildren<Shot>(Search::IncludeInactive)) {
    AddShot(shot);
    shot->GetTransform().SetPosition(GetShotPosition(slot++));
    attaches.push_back(context.AttachAsync(shot));
  }
  co_await WhenAll(attaches);
}

void Cannon::OnDidAttach(GameContext& context, bool isActive) {
  InGameBehaviour::OnDidAttach(context, isActive);
  // The shots' own did-attaches, which hide them, come before this one.
  ShowMagazine();
}

Task<> Cannon::OnActivate(GameContext& context) {
  co_await InGameBehaviour::OnActivate(context);
  ShowMagazine();
}

void Cannon::ShowMagazine() const {
  // The comparison includes the count because slot 0 is the muzzle: a count of 4 shows five shots.
  for (int slot = 0; const auto& shot : WaitingShots()) shot->SetActive(slot++ <= DisplayMagazineCount);
}

void Cannon::OnUpdate(GameContext& context) {
  if (!_plungerVfx) return;
  // The queue is peeked only when it holds something; an empty one counts as having no preview.
  const auto next = _state->IsEmpty() ? nullptr : context.GetState<ShotState>(_state->PeekShotId());
  if (!next || !next->IsSimulating()) RemovePlungerEffect();
}

std::vector<Handle<Shot>> Cannon::WaitingShots() const {
  std::vector<Handle<Shot>> waiting;
  for (const ShotId id : _state->StandByShotIds()) {
    if (Handle<Shot> shot = TryGetShot(id)) waiting.push_back(std::move(shot));
  }
  return waiting;
}

Task<> Cannon::RotateMagazine() {
  co_await Delay(RotationDelayMilliseconds, DestroyToken());
  // The cannon may have left the frame cycle during the wait.
  if (!InFrameCycle()) co_return;
  PooledList<Task<>> motions;
  // The list is read after the wait, so it reflects the queue as it is now.
  for (int slot = 0; const auto& shot : WaitingShots()) {
    // With a count of 4, the shots now in slots 0 to 3 slide up from where they were. The one in
    // slot 4 was hidden until now, so it appears in its place instead of sliding. Later ones stay
    // hidden.
    if (slot < DisplayMagazineCount) {
      motions.push_back(shot->MoveTo(GetShotPosition(slot), MagazineMoveDurationSeconds, MagazineMoveEasingType));
    } else if (slot == DisplayMagazineCount) {
      motions.push_back(shot->Spawn(MagazineMoveDurationSeconds, MagazineMoveEasingType));
      shot->GetTransform().SetPosition(GetShotPosition(slot));
    }
    shot->SetActive(slot++ <= DisplayMagazineCount);
  }
  co_await WhenAll(motions);
}

void Cannon::RemovePlungerEffect() {
  // The member is emptied before the detach, so a second call finds nothing to remove.
  if (const Handle<Vfx> effect = std::exchange(_plungerVfx, nullptr)) effect->Detach();
}

}  // namespace Kesto::Brackle
