#pragma once

#include "engine/scene/transform.h"
#include "geometry/transforms/qn_transform.h"

namespace Quarn::Core {

/// A transform that copies every change to the local placement of a scene node, as long as it has a live one. Changes
/// made to the node directly are not seen.
class QnSceneNodeTransform : public QnTransform {
 public:
  /// Starts from the node's local placement. `isPooled` says that the node came from the template pool.
  QnSceneNodeTransform(Engine::Handle<Engine::Transform> transform, bool isPooled);
  explicit QnSceneNodeTransform(bool isPooled) : mIsPooled(isPooled) {}

  const Engine::Handle<Engine::Transform>& GetSceneNode() const { return mTransform; }
  /// Copies nothing, in either direction.
  void SetSceneNode(Engine::Handle<Engine::Transform> transform) { mTransform = std::move(transform); }

  /// Throws without a live node.
  void SetActive(bool active) override;
  /// Returns the node to the pool, or destroys its object.
  void Dispose() override;

 protected:
  void OnChangePosition(QnFloat3 position) override;
  void OnChangeRotation(QnQuaternion rotation) override;
  void OnChangeLocalScale(QnFloat3 scale) override;

 private:
  Engine::Handle<Engine::Transform> mTransform;
  bool mIsPooled;
};

}  // namespace Quarn::Core
