/*
 * Compares the targets in the circle now with those of the previous scan and returns the ones that
 * were added.
 */
#include "game/play/shots/area_scan.h"

#include <algorithm>

namespace Kesto::Brackle {

void AreaScan::Watch(Handle<CircleCollider> collider) {
  _collider = std::move(collider);
  // A scan records at most one id per hit, so this room is enough for good.
  _targetIds.reserve(_hits.size());
  Clear();
}

PooledList<Handle<IShotTarget>> AreaScan::Scan() {
  const int count = Physics::CircleCast(_collider->GetTransform().Position(), _collider->Radius(), Vector2(0), _hits);
  PooledList<Handle<IShotTarget>> newcomers;
  PooledList<Guid> inside;
  for (const CastHit& hit : std::span(_hits).first(count)) {
    const auto target = hit.collider->Owner().GetComponentInParent<IShotTarget>(Search::IncludeInactive);
    if (!target) continue;
    inside.push_back(target->TargetId());
    // Compared with the previous scan, not this one: after a scan with A, hits on A, B and B
    // return B twice.
    if (std::ranges::find(_targetIds, inside.back()) == _targetIds.end()) newcomers.push_back(target);
  }
  _targetIds.assign(inside.begin(), inside.end());
  return newcomers;
}

}  // namespace Kesto::Brackle
