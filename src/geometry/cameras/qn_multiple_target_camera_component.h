#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/render/camera.h"
#include "framework/entities/qn_entity.h"

namespace Quarn::Game {

/// Moves the perspective camera on its object so that a set of entities fits into the view. Destroyed entities drop out
/// of the set; while it is empty the camera stands still and sends "OnTargetLost" to its own object every frame.
class QnMultipleTargetCameraComponent final : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnMultipleTargetCameraComponent>& type);

  void AddTarget(const Core::QnEntity& target) { mTargets.insert(target.ThisHandle()); }
  void RemoveTarget(const Core::QnEntity& target) { mTargets.erase(target.ThisHandle()); }

  /// The Euler angles to look along, in degrees.
  Engine::Vector3 Angle;
  /// Looks at the targets' mean position instead.
  bool LookAtCenter = false;
  /// Margins around the targets, in world units.
  float PaddingLeft = 2;
  float PaddingRight = 2;
  float PaddingUp = 2;
  float PaddingDown = 2;
  /// How fast it gets there: shares of the remaining way, and degrees of turn, per second.
  float Damping = 2;

 private:
  enum class ProjectionEdgeHits { TopBottom, LeftRight };

  /// A stretch of the projection plane, which stands behind all targets and faces the camera.
  struct ProjectionHits {
    float Center() const { return (Max + Min) * 0.5f; }

    const float Max;
    const float Min;
  };

  /// What the view must cover along one axis for all targets to be inside its edges.
  static ProjectionHits ViewProjectionEdgeHits(std::span<const Engine::Vector3> targetsRotatedToCameraIdentity,
                                               ProjectionEdgeHits alongAxis, float projectionPlaneZ, float halfFovRad,
                                               float paddingMax, float paddingMin);
  /// From how far in front of the plane that stretch fills the view.
  static float CameraPlaneDistance(ProjectionHits viewProjectionEdgeHits, float halfFovRad);

  void OnCreated() override;
  void OnLateFrame() override;
  void OnTargetLost() {}

  void CollectLiveTargets();
  Engine::Vector3 MeanTargetPosition() const;
  Engine::Vector3 FramingPosition(Engine::Quaternion rotation);

  Engine::Handle<Engine::Camera> mCamera;
  std::unordered_set<Core::QnHandle> mTargets;
  // Refilled every frame, and kept for their capacity.
  std::vector<Core::QnHandle> mRemoveList;
  std::vector<Engine::Handle<Engine::Transform>> mTransforms;
  std::vector<Engine::Vector3> mInverseTargetPositions;
};

}  // namespace Quarn::Game
