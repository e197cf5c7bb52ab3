#pragma once

#include "engine/scene/transform.h"

/// The moves that the camera components share. All are in world space, and `damping` is per second of the frame.
namespace Quarn::Game::CameraMotion {

/// Sent to the components of a camera's own object in every frame in which it has no live target.
inline constexpr char TargetLostMessage[] = "OnTargetLost";

/// Turns at once, keeping upright. Does nothing when the node stands on the point.
void LookAt(Engine::Transform& node, Engine::Vector3 point);

/// Covers that share of the remaining way, and never overshoots.
void EaseTowards(Engine::Transform& node, Engine::Vector3 goal, float damping);
void EaseTowards(Engine::Transform& node, Engine::Quaternion goal, float damping);

/// Turns at a steady `damping` degrees a second.
void RotateTowards(Engine::Transform& node, Engine::Quaternion goal, float damping);

}  // namespace Quarn::Game::CameraMotion
