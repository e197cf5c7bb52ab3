/*
 * Moves a camera so that all its live targets fit in view with padding around them. Each late
 * frame it drops dead targets, settles the rotation, and turns the targets into that rotation's
 * view space, where framing becomes two flat problems, one across and one up. The wider need sets
 * the distance, and the camera eases towards the place found. The target lists are members that
 * are refilled each frame, so the steps depend on their order.
 */
#include "geometry/cameras/qn_multiple_target_camera_component.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "framework/collections/qn_collection_helper.h"
#include "framework/entities/qn_entity_manager.h"
#include "geometry/cameras/camera_motion.h"

namespace Quarn::Game {
namespace {

/// How far behind the farthest target the projection plane stands.
constexpr float ProjectionPlaneGap = 3;

}  // namespace

void QnMultipleTargetCameraComponent::Describe(Engine::TypeBuilder<QnMultipleTargetCameraComponent>& type) {
  using Self = QnMultipleTargetCameraComponent;
  type.Base<Component>()
      .Field("Angle", &Self::Angle)
      .Field("LookAtCenter", &Self::LookAtCenter)
      .Field("PaddingLeft", &Self::PaddingLeft)
      .Field("PaddingRight", &Self::PaddingRight)
      .Field("PaddingUp", &Self::PaddingUp)
      .Field("PaddingDown", &Self::PaddingDown)
      .Field("Damping", &Self::Damping)
      .Receiver(CameraMotion::TargetLostMessage, &Self::OnTargetLost);
}

// The camera must sit on the same object, as FramingPosition reads its field of view.
void QnMultipleTargetCameraComponent::OnCreated() { mCamera = Owner().GetComponent<Engine::Camera>(); }

void QnMultipleTargetCameraComponent::OnLateFrame() {
  CollectLiveTargets();
  // Also keeps the mean below from dividing by zero.
  if (mTransforms.empty()) {
    Owner().SendMessage(CameraMotion::TargetLostMessage);
    return;
  }

  Engine::Transform& node = GetTransform();
  if (LookAtCenter) CameraMotion::LookAt(node, MeanTargetPosition());
  // LookAt has already turned the node, so with LookAtCenter the RotateTowards below has nothing
  // left to do. Otherwise the place is framed for the final Angle, even while the node is still
  // turning to it.
  const Engine::Quaternion rotation = LookAtCenter ? node.Rotation() : Engine::FromEulerAngles(Angle);
  CameraMotion::EaseTowards(node, FramingPosition(rotation), Damping);
  CameraMotion::RotateTowards(node, rotation, Damping);
}

void QnMultipleTargetCameraComponent::CollectLiveTargets() {
  mTransforms.clear();
  mRemoveList.clear();
  for (const Core::QnHandle& handle : mTargets) {
    if (const auto entity = Core::QnEntityManager::GetEntity(handle)) {
      mTransforms.emplace_back(entity->GetTransform());
    } else {
      // Collected first and removed after the loop, since mTargets must not change while it is
      // iterated.
      mRemoveList.push_back(handle);
    }
  }
  Core::QnCollectionHelper::RemoveAll(mTargets, mRemoveList);
}

Engine::Vector3 QnMultipleTargetCameraComponent::MeanTargetPosition() const {
  Engine::Vector3 sum;
  for (const auto& target : mTransforms) sum += target->Position();
  return sum / static_cast<float>(mTransforms.size());
}

Engine::Vector3 QnMultipleTargetCameraComponent::FramingPosition(Engine::Quaternion rotation) {
  // For a unit quaternion the conjugate is the inverse, so this turns world positions into view
  // space.
  const Engine::Quaternion toView = glm::conjugate(rotation);
  // Starting at 0 keeps the plane beyond the targets even if all have a negative depth. The
  // plane's exact depth cancels out of the final position, as the distance grows with it.
  float farthest = 0;
  mInverseTargetPositions.clear();
  for (const auto& target : mTransforms) {
    farthest = std::max(farthest, mInverseTargetPositions.emplace_back(toView * target->Position()).z);
  }

  const float planeZ = farthest + ProjectionPlaneGap;
  const float halfHeight = mCamera->fieldOfView * Engine::DegreesToRadians * 0.5f;
  // The field of view is vertical, and the aspect scales its tangent, not the angle: a half height
  // of 30 degrees at an aspect of 2 gives about 49, not 60.
  const float halfWidth = std::atan(std::tan(halfHeight) * Engine::Camera::Aspect());
  const auto horizontal = ViewProjectionEdgeHits(mInverseTargetPositions, ProjectionEdgeHits::LeftRight, planeZ,
                                                 halfWidth, PaddingRight, PaddingLeft);
  const auto vertical = ViewProjectionEdgeHits(mInverseTargetPositions, ProjectionEdgeHits::TopBottom, planeZ,
                                               halfHeight, PaddingUp, PaddingDown);
  const float distance =
      std::max(CameraPlaneDistance(vertical, halfHeight), CameraPlaneDistance(horizontal, halfWidth));
  return rotation * Engine::Vector3(horizontal.Center(), vertical.Center(), planeZ - distance);
}

QnMultipleTargetCameraComponent::ProjectionHits QnMultipleTargetCameraComponent::ViewProjectionEdgeHits(
    std::span<const Engine::Vector3> targetsRotatedToCameraIdentity, ProjectionEdgeHits alongAxis,
    float projectionPlaneZ, float halfFovRad, float paddingMax, float paddingMin) {
  const float slope = std::tan(halfFovRad);
  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
  for (const Engine::Vector3& target : targetsRotatedToCameraIdentity) {
    const float center = alongAxis == ProjectionEdgeHits::LeftRight ? target.x : target.y;
    // Lines at the view's edge angle through the target meet the plane this far to either side.
    // With a slope of 1, a plane at 13 and targets at -4 and 4 of depth 10, the spread is 3 and
    // the edges are -7 and 7.
    const float spread = slope * (projectionPlaneZ - target.z);
    min = std::min({min, center - spread, center + spread});
    max = std::max({max, center - spread, center + spread});
  }
  return {max + paddingMax, min - paddingMin};
}

// The distance at which the half angle spans half the width. Edges of -7 and 7 at 45 degrees give
// 7, which puts the camera at depth 6, with both targets just on the edge of view.
float QnMultipleTargetCameraComponent::CameraPlaneDistance(ProjectionHits viewProjectionEdgeHits, float halfFovRad) {
  return (viewProjectionEdgeHits.Max - viewProjectionEdgeHits.Min) * 0.5f / std::tan(halfFovRad);
}

}  // namespace Quarn::Game
