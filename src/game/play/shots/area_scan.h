#pragma once

#include <array>
#include <vector>

#include "engine/core/pooled_list.h"
#include "engine/physics/physics.h"
#include "game/play/shots/shot_target.h"

namespace Kesto::Brackle {

/// Tells which targets have come into a circle since the last look. It allocates nothing once it is set up.
class AreaScan {
 public:
  /// The circle is around the collider's object, with its unscaled radius. The collider need not be enabled.
  void Watch(Handle<CircleCollider> collider);

  /// The targets inside that the last scan did not find, each once for every collider that it has there.
  PooledList<Handle<IShotTarget>> Scan();

  /// Whatever is inside counts as new at the next scan.
  void Clear() { _targetIds.clear(); }

 private:
  Handle<CircleCollider> _collider;
  std::array<CastHit, 64> _hits;
  std::vector<Guid> _targetIds;
};

}  // namespace Kesto::Brackle
