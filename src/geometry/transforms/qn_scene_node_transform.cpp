/*
 * Ties a transform value to a scene node. The constructor takes over the node's local placement,
 * and the change hooks write new values back to it in local space. Without a node the hooks do
 * nothing.
 */
#include "geometry/transforms/qn_scene_node_transform.h"

#include "framework/math/qn_engine_math_helper.h"
#include "geometry/transforms/release_node.h"

namespace Quarn::Core {

QnSceneNodeTransform::QnSceneNodeTransform(Engine::Handle<Engine::Transform> transform, bool isPooled)
    : mTransform(std::move(transform)), mIsPooled(isPooled) {
  // An empty handle offers no placement to read, so the base keeps its initial values.
  if (!mTransform) return;
  SetPosition(mTransform->LocalPosition());
  SetRotation(QnEngineMathHelper::ToQnQuaternion(mTransform->LocalRotation()));
  SetScale(mTransform->LocalScale());
}

void QnSceneNodeTransform::SetActive(bool active) { mTransform->Owner().SetActive(active); }

void QnSceneNodeTransform::Dispose() {
  // The pooling flag has no other use than to be handed on here.
  Detail::ReleaseNode(mTransform, mIsPooled);
  QnTransform::Dispose();
}

void QnSceneNodeTransform::OnChangePosition(QnFloat3 position) {
  if (mTransform) mTransform->SetLocalPosition(position);
}

void QnSceneNodeTransform::OnChangeRotation(QnQuaternion rotation) {
  if (mTransform) mTransform->SetLocalRotation(QnEngineMathHelper::ToQuaternion(rotation));
}

void QnSceneNodeTransform::OnChangeLocalScale(QnFloat3 scale) {
  if (mTransform) mTransform->SetLocalScale(scale);
}

}  // namespace Quarn::Core
