/*
 * Steers a camera around one entity, once per late frame. OnLateFrame resolves the target and then
 * lets CameraType choose how to turn and how to move. The modes that keep the full offset turn the
 * node first, because CalcPosition builds its goal from the rotation just written. Free look also
 * carries its pitch and its last applied offset from frame to frame.
 */
#include "geometry/cameras/qn_tps_camera_component.h"

#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "framework/entities/qn_entity_manager.h"
#include "framework/math/qn_mathf.h"
#include "geometry/cameras/camera_motion.h"

namespace Quarn::Game {

void Describe(Engine::TypeBuilder<ThirdPersonCameraType>& type) {
  using enum ThirdPersonCameraType;
  type.Values({{"Track", Track},
               {"Follow", Follow},
               {"FollowTrackRotation", FollowTrackRotation},
               {"FollowIndependentRotation", FollowIndependentRotation},
               {"TopDown", TopDown}});
}

void QnTpsCameraComponent::Describe(Engine::TypeBuilder<QnTpsCameraComponent>& type) {
  type.Base<Component>()
      .Field("CameraType", &QnTpsCameraComponent::CameraType)
      .Field("PositionOffset", &QnTpsCameraComponent::PositionOffset)
      .Field("AngleOffset", &QnTpsCameraComponent::AngleOffset)
      .Field("Damping", &QnTpsCameraComponent::Damping)
      .Field("MinPitch", &QnTpsCameraComponent::MinPitch)
      .Field("MaxPitch", &QnTpsCameraComponent::MaxPitch)
      .Field("RotationSpeed", &QnTpsCameraComponent::RotationSpeed)
      .Receiver(CameraMotion::TargetLostMessage, &QnTpsCameraComponent::OnTargetLost);
}

Engine::Vector2 QnTpsCameraComponent::CameraRotationMove() {
  const Engine::Host& host = Engine::Application::GetHost();
  return {host.Axis("Mouse X"), host.Axis("Mouse Y")};
}

void QnTpsCameraComponent::OnLateFrame() {
  const auto entity = FindTarget();
  if (!entity) return;

  Engine::Transform& node = GetTransform();
  const Engine::Transform& target = entity->GetTransform();
  // The height is added along the world's y axis, so it does not tilt when the target does.
  const Engine::Vector3 aboveTarget = target.Position() + Engine::Vector3(0, PositionOffset.y, 0);
  const Engine::Quaternion offset = Engine::FromEulerAngles(AngleOffset);
  switch (CameraType) {
    case ThirdPersonCameraType::Track:
      CameraMotion::LookAt(node, aboveTarget);
      break;
    case ThirdPersonCameraType::Follow:
      CameraMotion::RotateTowards(node, offset, Damping);
      CalcPosition(target);
      break;
    case ThirdPersonCameraType::FollowTrackRotation:
      // Multiplying on the right applies the offset in the target's own axes, so it turns along
      // with the target.
      CameraMotion::EaseTowards(node, target.Rotation() * offset, Damping);
      CalcPosition(target);
      break;
    case ThirdPersonCameraType::FollowIndependentRotation:
      FreeLook(offset);
      CalcPosition(target);
      break;
    case ThirdPersonCameraType::TopDown:
      CameraMotion::EaseTowards(node, aboveTarget, Damping);
      node.SetRotation(Engine::FromEulerAngles({90, 0, 0}));
      break;
  }
}

Engine::Handle<Core::QnEntity> QnTpsCameraComponent::FindTarget() {
  // The handle is read again after the message, because a receiver may have called SetTarget in
  // between.
  if (const auto entity = Core::QnEntityManager::GetEntity(mHandle)) return entity;
  Owner().SendMessage(CameraMotion::TargetLostMessage);
  return Core::QnEntityManager::GetEntity(mHandle);
}

void QnTpsCameraComponent::FreeLook(Engine::Quaternion offset) {
  Engine::Transform& node = GetTransform();
  // The last rotation was look * offset, so the conjugate of that offset leaves the bare look.
  // Using the current offset instead would shift the yaw whenever AngleOffset changes.
  const float yaw = Engine::ToEulerAngles(node.Rotation() * glm::conjugate(_appliedOffset)).y;
  const Engine::Vector2 turn = CameraRotationMove() * RotationSpeed;
  // Upward input lowers the angle, as a positive pitch looks down. Clamping the stored value keeps
  // input from piling up past a limit: 28 with a turn.y of -5 gives 30, not 33.
  mAngleX = Core::QnMathf::Clamp(mAngleX - turn.y, MinPitch, MaxPitch);
  node.SetRotation(Engine::FromEulerAngles({mAngleX, yaw + turn.x, 0}) * offset);
  _appliedOffset = offset;
}

void QnTpsCameraComponent::CalcPosition(const Engine::Transform& target) {
  Engine::Transform& node = GetTransform();
  CameraMotion::EaseTowards(node, target.Position() + node.Rotation() * PositionOffset, Damping);
}

}  // namespace Quarn::Game
