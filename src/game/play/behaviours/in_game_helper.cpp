/*
 * Gives play code stateless helpers that act on a rigid body passed in, derive a blink from
 * elapsed time, or forward to the engine.
 */
#include "game/play/behaviours/in_game_helper.h"

#include "engine/tasks/when.h"

namespace Kesto::Brackle {

Task<> InGameHelper::WhenAll(std::span<const Task<>> tasks) { return Engine::WhenAll(tasks); }

void InGameHelper::StopPhysics(RigidBody& body) {
  body.SetKinematic(true);
  body.SetAngularVelocity(0);
  body.SetVelocity(Vector2(0));
}

void InGameHelper::AddExplosionForce(RigidBody& body, float force, Vector2 center, float radius, float upwardModifier,
                                     ForceMode mode) {
  const Vector2 away = body.Position() - center + Vector2(0, upwardModifier);
  // The lift counts as distance: length 1 in radius 4 gives 0.75. The radius test keeps zero out
  // of the division.
  const float reach = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 0;
  body.AddForce(Normalized(away) * (force * reach), mode);
}

bool InGameHelper::IsPulseOn(float hertz, float seconds) {
  return std::sin(hertz * (2 * std::numbers::pi_v<float>)*seconds) >= 0;
}

}  // namespace Kesto::Brackle
