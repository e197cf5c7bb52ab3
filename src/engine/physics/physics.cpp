/*
 * Passes physics calls on to the current `PhysicsWorld`.
 */
#include "engine/physics/physics.h"

#include "engine/core/console.h"
#include "engine/physics/box2d/physics_world.h"

namespace Engine::Physics {

int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<CastHit> hits, float distance,
               LayerMask layers) {
  // The length of `direction` does not count: (0, 2) with a distance of 5 becomes the path (0, 5).
  return PhysicsWorld::Current().CircleCast(origin, radius, Normalized(direction) * distance, hits, layers);
}

void Step() {
  RunLogged("the physics step", [] { PhysicsWorld::Current().Step(); });
}

void Interpolate(float fraction) {
  RunLogged("the physics", [fraction] { PhysicsWorld::Current().ShowBodies(fraction); });
}

}  // namespace Engine::Physics
