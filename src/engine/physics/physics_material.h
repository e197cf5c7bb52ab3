#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// A surface. Of two that touch, the greater bounciness counts, and the geometric mean of the frictions. A collider
/// without one neither grips nor bounces.
class PhysicsMaterial final : public Asset {
 public:
  static void Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Base<Asset>().Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
  }

  float friction = 0;
  float bounciness = 0;
};

}  // namespace Engine
