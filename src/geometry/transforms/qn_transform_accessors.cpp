/*
 * Passes reads and writes on to a scene node, converting between the two quaternion types on the
 * way. Both accessors set an axis through the node's world rotation, while the local one's
 * Rotation and SetRotation are relative to the parent.
 */
#include "geometry/transforms/qn_transform_accessors.h"

#include "framework/math/qn_engine_math_helper.h"
#include "geometry/transforms/release_node.h"

namespace Quarn::Core {

void AQnTransformAccessor::SetForward(QnFloat3 forward) { SetWorldRotation(QnQuaternion::LookRotation(forward)); }

void AQnTransformAccessor::SetUp(QnFloat3 up) { SetWorldRotation(QnQuaternion::FromToRotation(QnFloat3::Up, up)); }

void AQnTransformAccessor::SetRight(QnFloat3 right) {
  SetWorldRotation(QnQuaternion::FromToRotation(QnFloat3::Right, right));
}

// The axes are world directions, so the rotation built from them must not be written as a local
// one: under a turned parent the axis would point elsewhere.
void AQnTransformAccessor::SetWorldRotation(QnQuaternion rotation) {
  mTransform->SetRotation(QnEngineMathHelper::ToQuaternion(rotation));
}

QnQuaternion QnLocalTransformAccessor::Rotation() const {
  return QnEngineMathHelper::ToQnQuaternion(mTransform->LocalRotation());
}

void QnLocalTransformAccessor::SetRotation(QnQuaternion rotation) {
  mTransform->SetLocalRotation(QnEngineMathHelper::ToQuaternion(rotation));
}

int QnLocalTransformAccessor::Layer() const { return mTransform->Owner().Layer(); }

void QnLocalTransformAccessor::ChangeLayer(Engine::Transform& transform, int layer) {
  transform.Owner().SetLayer(layer);
  // Goes down depth first and overwrites whatever layer a descendant had. A node without children
  // ends the recursion.
  for (const auto& child : transform.Owner().Children()) ChangeLayer(child->GetTransform(), layer);
}

// ReleaseNode empties mTransform itself, so a second call does nothing.
void QnLocalTransformAccessor::Dispose() { Detail::ReleaseNode(mTransform, mIsPooled); }

QnQuaternion QnWorldTransformAccessor::Rotation() const {
  return QnEngineMathHelper::ToQnQuaternion(mTransform->Rotation());
}

void QnWorldTransformAccessor::SetScale(QnFloat3) {
  throw Engine::NotImplementedError("The world scale of a node cannot be set.");
}

// The message says that a bone's transform cannot be deleted.
void QnWorldTransformAccessor::Dispose() { throw Engine::InvalidOperationError("ボーンのtransformは削除できない"); }

}  // namespace Quarn::Core
