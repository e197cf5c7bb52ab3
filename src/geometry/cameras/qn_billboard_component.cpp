/*
 * Sets the object's local rotation in each late frame from the camera's rotation, a fixed
 * adjustment and an angle derived from ZAngle.
 */
#include "geometry/cameras/qn_billboard_component.h"

#include "engine/scene/transform.h"

namespace Quarn::Game {

const Engine::Quaternion QnBillboardComponent::AdjustEuler = Engine::FromEulerAngles({90, 180, 0});

void QnBillboardComponent::Describe(Engine::TypeBuilder<QnBillboardComponent>& type) {
  type.Base<Component>().Field("ZAngle", &QnBillboardComponent::ZAngle);
}

void QnBillboardComponent::OnCreated() {
  _camera = Engine::Camera::Main();
  ZAngle = 0;
}

void QnBillboardComponent::OnLateFrame() {
  // Without a camera the object keeps its last rotation.
  if (!_camera) return;
  const Engine::Quaternion view = _camera->GetTransform().Rotation();
  const float roll = ZAngle * Engine::DegreesToRadians;
  const Engine::Vector3 direction = view * Engine::Vector3(std::cos(roll), std::sin(roll), 0);
  // For a camera that is not turned, a ZAngle of 0 gives 180 degrees and one of 30 gives 150.
  const float yaw = std::atan2(direction.y, -direction.x) * Engine::RadiansToDegrees;
  GetTransform().SetLocalRotation(Engine::FromEulerAngles({0, yaw, 0}) * (view * AdjustEuler));
}

}  // namespace Quarn::Game
