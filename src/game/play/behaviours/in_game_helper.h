#pragma once

#include <span>

#include "app/kesto.h"
#include "engine/physics/rigid_body.h"
#include "engine/tasks/task.h"

namespace Kesto::Brackle {

namespace InGameHelper {

Task<> WhenAll(std::span<const Task<>> tasks);

/// Makes the body kinematic and brings it to rest.
void StopPhysics(RigidBody& body);

/// Pushes the body away from `center`: with the full force there, falling evenly to none at `radius`.
void AddExplosionForce(RigidBody& body, float force, Vector2 center, float radius, float upwardModifier,
                       ForceMode mode);

/// True in the first half of every period.
bool IsPulseOn(float hertz, float seconds);

}  // namespace InGameHelper

}  // namespace Kesto::Brackle
