#pragma once

#include "engine/scene/transform.h"
#include "framework/entities/qn_entity.h"

namespace Quarn::Game {

enum class ThirdPersonCameraType {
  /// Stays where it is and looks at the target.
  Track,
  /// Moves with the target and looks along `AngleOffset`.
  Follow,
  /// Moves and turns with the target.
  FollowTrackRotation,
  /// Moves with the target and is turned by the player.
  FollowIndependentRotation,
  /// Hovers over the target and looks straight down.
  TopDown,
};

void Describe(Engine::TypeBuilder<ThirdPersonCameraType>& type);

/// A third-person camera that follows one entity. In every frame without a live target it sends "OnTargetLost" to its
/// own object, and a target that a receiver sets is followed in that same frame.
class QnTpsCameraComponent : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnTpsCameraComponent>& type);

  void SetTarget(const Core::QnEntity& target) { mHandle = target.ThisHandle(); }

  ThirdPersonCameraType CameraType = ThirdPersonCameraType::Track;
  /// From the target, along the camera's own axes. `Track` and `TopDown` use only y, as a height.
  Engine::Vector3 PositionOffset{0, 2, -2.5f};
  /// Euler angles, in degrees, that the following modes add to their rotation.
  Engine::Vector3 AngleOffset;
  /// Shares of the remaining way per second. `Follow` turns by as many degrees a second.
  float Damping = 2;
  /// The limits of the player's pitch, in degrees.
  float MinPitch = -30;
  float MaxPitch = 30;
  /// Degrees per unit of input.
  float RotationSpeed = 5;

 protected:
  /// How far the player turns the camera in this frame, to the right and up. The mouse, unless overridden.
  virtual Engine::Vector2 CameraRotationMove();

 private:
  void OnLateFrame() override;
  void OnTargetLost() {}

  Engine::Handle<Core::QnEntity> FindTarget();
  void FreeLook(Engine::Quaternion offset);
  void CalcPosition(const Engine::Transform& target);

  Core::QnHandle mHandle;
  float mAngleX = 0;
  /// The offset that free look last put into the camera's rotation, and must take out again to read the yaw.
  Engine::Quaternion _appliedOffset;
};

}  // namespace Quarn::Game
