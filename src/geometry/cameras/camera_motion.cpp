#include "geometry/cameras/camera_motion.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "framework/math/qn_engine_math_helper.h"

namespace Quarn::Game::CameraMotion {
namespace {

/// Two rotations whose dot product is above this count as the same.
constexpr float SameRotationDot = 0.999999f;

float ShareOfFrame(float damping) { return Engine::Clamp01(Engine::Clock::DeltaTime() * damping); }

}  // namespace

void LookAt(Engine::Transform& node, Engine::Vector3 point) {
  const Core::QnFloat3 direction = Engine::Normalized(point - node.Position());
  if (direction.IsZero()) return;
  node.SetRotation(Core::QnEngineMathHelper::ToQuaternion(Core::QnQuaternion::LookRotation(direction)));
}

void EaseTowards(Engine::Transform& node, Engine::Vector3 goal, float damping) {
  const Engine::Vector3 position = node.Position();
  node.SetPosition(position + (goal - position) * ShareOfFrame(damping));
}

void EaseTowards(Engine::Transform& node, Engine::Quaternion goal, float damping) {
  const Engine::Quaternion rotation = node.Rotation();
  // A quaternion and its negative are the same rotation; the nearer of the two gives the short way round.
  if (glm::dot(rotation, goal) < 0) goal = -goal;
  node.SetRotation(glm::normalize(glm::lerp(rotation, goal, ShareOfFrame(damping))));
}

void RotateTowards(Engine::Transform& node, Engine::Quaternion goal, float damping) {
  const Engine::Quaternion rotation = node.Rotation();
  const float dot = std::abs(glm::dot(rotation, goal));
  if (dot > SameRotationDot) {
    node.SetRotation(goal);
    return;
  }
  const float degreesLeft = 2 * std::acos(dot) * Engine::RadiansToDegrees;
  node.SetRotation(glm::slerp(rotation, goal, std::min(1.0f, Engine::Clock::DeltaTime() * damping / degreesLeft)));
}

}  // namespace Quarn::Game::CameraMotion
