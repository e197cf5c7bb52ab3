/*
 * Runs the magazine as a queue of shot ids. A caller dequeues the front id, then calls `Fire`,
 * which renumbers the shots left and clears readiness until `Ready` is called again.
 */
#include "game/core/store/shots/cannon_state.h"

#include "game/core/context/game_context.h"
#include "game/core/store/shots/shot_state.h"

namespace Kesto::Brackle::inline Store {

std::optional<ShotId> CannonState::TryDequeueShotId() {
  if (IsEmpty()) return std::nullopt;
  const ShotId next = _standByShotIds.front();
  _standByShotIds.erase(_standByShotIds.begin());
  return next;
}

ShotId CannonState::PeekShotId() const {
  RequireShot();
  return _standByShotIds.front();
}

void CannonState::ReplacePeekId(ShotId shotId) {
  RequireShot();
  _standByShotIds.front() = shotId;
}

void CannonState::UpdateMagazineIndex(const GameContext& context) const {
  int index = 0;
  for (const ShotId id : _standByShotIds) {
    // The index advances only when a state is found: if the first of three ids has none, the other
    // two get 0 and 1.
    if (const auto shot = context.TryGetState<ShotState>(id)) shot->SetMagazineIndex(index++);
  }
}

void CannonState::Fire(const GameContext& context) {
  UpdateMagazineIndex(context);
  _isShotReady = false;
}

void CannonState::RequireShot() const {
  if (IsEmpty()) throw OutOfRangeError("The magazine is empty.");
}

}  // namespace Kesto::Brackle::inline Store
