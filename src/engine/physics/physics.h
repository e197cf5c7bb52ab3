#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/assets/layers.h"
#include "engine/physics/collider.h"

namespace Engine {

/// The asset "Settings/Physics".
class PhysicsSettings final : public Asset {
 public:
  static void Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Base<Asset>().Field("gravity", &PhysicsSettings::gravity).Field("ignores", &PhysicsSettings::ignores);
  }

  Vector2 gravity{0, -9.81f};
  /// By a layer's name, the layers that it passes through. It holds both ways round.
  std::map<std::string, LayerMask, std::less<>> ignores;
};

struct CastHit {
  Handle<Collider> collider;
  /// How far the circle had gone.
  float distance = 0;
};

namespace Physics {

/// Finds the colliders, triggers among them, that a circle touches on its way; with a zero direction, those that it
/// overlaps. Fills `hits` nearest first, each collider once, and returns how many it filled.
int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<CastHit> hits, float distance = 1000,
               LayerMask layers = {});

/// For the runtime: one step of the world, then its contacts.
void Step();
/// For the runtime: shows the bodies between their last two steps.
void Interpolate(float fraction);

}  // namespace Physics
}  // namespace Engine
