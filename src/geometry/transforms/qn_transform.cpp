/*
 * Keeps the rotation as the one source from which the Euler angles and the three axes are derived.
 * Setters store a value, pass it to the matching hook and raise HasChanged, and those that take
 * angles or an axis go through SetRotation. Getters recompute a derived value on the first read
 * after a turn, then return the stored copy.
 */
#include "geometry/transforms/qn_transform.h"

namespace Quarn::Core {

void QnTransform::SetPosition(QnFloat3 position) {
  mPosition = position;
  OnChangePosition(mPosition);
  HasChanged = true;
}

void QnTransform::SetRotation(QnQuaternion rotation) {
  mRotation = rotation;
  OnChangeRotation(mRotation);
  HasChanged = true;
  // Set after the hook, so whatever a getter cached during it is worked out again.
  mDirtyFlags = NeedUpdateEuler | NeedUpdateForward | NeedUpdateUp | NeedUpdateRight;
}

void QnTransform::SetScale(QnFloat3 scale) {
  mScale = scale;
  OnChangeLocalScale(mScale);
  HasChanged = true;
}

QnFloat3 QnTransform::EulerAngles() const {
  if (TakeFlag(NeedUpdateEuler)) mEulerAngles = QnQuaternion::ToEulerAngles(mRotation);
  return mEulerAngles;
}

void QnTransform::SetEulerAngles(QnFloat3 degrees) { SetRotation(QnQuaternion::Euler(degrees)); }

QnFloat3 QnTransform::Forward() const {
  if (TakeFlag(NeedUpdateForward)) mForward = mRotation * QnFloat3::Forward;
  return mForward;
}

void QnTransform::SetForward(QnFloat3 forward) { SetRotation(QnQuaternion::LookRotation(forward)); }

QnFloat3 QnTransform::Up() const {
  if (TakeFlag(NeedUpdateUp)) mUp = mRotation * QnFloat3::Up;
  return mUp;
}

void QnTransform::SetUp(QnFloat3 up) { SetRotation(QnQuaternion::FromToRotation(QnFloat3::Up, up)); }

QnFloat3 QnTransform::Right() const {
  if (TakeFlag(NeedUpdateRight)) mRight = mRotation * QnFloat3::Right;
  return mRight;
}

void QnTransform::SetRight(QnFloat3 right) { SetRotation(QnQuaternion::FromToRotation(QnFloat3::Right, right)); }

bool QnTransform::TakeFlag(DirtyFlags flag) const {
  const bool wasSet = (mDirtyFlags & flag) != 0;
  // Clears one bit only: after a turn the flags are 15, and reading Forward leaves 13, with the
  // others still due.
  mDirtyFlags &= ~flag;
  return wasSet;
}

}  // namespace Quarn::Core
