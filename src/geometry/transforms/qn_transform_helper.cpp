/*
 * Applies a transform to points and directions, and changes some axes of a placement while keeping
 * the rest. It works through the IQnTransform interface alone, so the results are in whatever
 * space the given transform reports.
 */
#include "geometry/transforms/qn_transform_helper.h"

namespace Quarn::Core::QnTransformHelper {
namespace {

QnFloat3 Replace(QnFloat3 current, QnFloat3 value, QnAxis axis) {
  // With current (1, 2, 3), value (7, 8, 9) and axis Y, the result is (1, 8, 3).
  return {HasAxis(axis, QnAxis::X) ? value.X : current.X, HasAxis(axis, QnAxis::Y) ? value.Y : current.Y,
          HasAxis(axis, QnAxis::Z) ? value.Z : current.Z};
}

}  // namespace

QnFloat3 TransformPoint(const IQnTransform& transform, QnFloat3 value) {
  const QnFloat3 position = transform.Position();
  const QnQuaternion rotation = transform.Rotation();
  return TransformPoint(position, rotation, transform.Scale(), value);
}

QnFloat3 TransformPointNsq(const IQnTransform& transform, QnFloat3 value) {
  const QnFloat3 position = transform.Position();
  return TransformPointNsq(position, transform.Rotation(), value);
}

QnFloat2 TransformPointXZ(const IQnTransform& transform, QnFloat2 value) {
  // Goes through three dimensions and drops the height at the end, so a tilted rotation can
  // shorten the result on the ground.
  return TransformPoint(transform, value.ToXZFloat3()).ToXZFloat2();
}

QnFloat2 TransformPointXZNsq(const IQnTransform& transform, QnFloat2 value) {
  return TransformPointNsq(transform, value.ToXZFloat3()).ToXZFloat2();
}

QnFloat3 TransformDirection(const IQnTransform& transform, QnFloat3 value) { return transform.Rotation() * value; }

QnFloat2 TransformDirectionXZ(const IQnTransform& transform, QnFloat2 value) { return transform.Rotation() * value; }

QnFloat3 ScaleXYZ(const IQnTransform& transform, QnFloat3 value, QnAxis transformAxis) {
  return QnFloat3::ScaleXYZ(transform.Scale(), value, transformAxis);
}

QnFloat2 ScaleXZ(const IQnTransform& transform, QnFloat2 value, QnAxis transformAxis) {
  return QnFloat2::ScaleXZ(transform.Scale(), value, transformAxis);
}

// The target must be in the space that Position() uses, which for a QnLocalTransformAccessor is
// that of the parent.
void LookAt(IQnTransform& transform, QnFloat3 target) {
  transform.SetRotation(QnQuaternion::LookRotation((target - transform.Position()).Normalized()));
}

void ChangePosition(IQnTransform& transform, QnFloat3 position, QnAxis axis) {
  // Returns before the setter, so a QnTransform is not marked as changed.
  if (axis == QnAxis::None) return;
  transform.SetPosition(axis == QnAxis::All ? position : Replace(transform.Position(), position, axis));
}

void ChangeRotation(IQnTransform& transform, QnQuaternion rotation, QnAxis axis) {
  // A full change writes the quaternion as it is, without a detour through angles. A partial one
  // mixes Euler angles: (10, 20, 30) with a rotation of (0, 90, 0) and axis Y gives (10, 90, 30).
  if (axis == QnAxis::All) {
    transform.SetRotation(rotation);
  } else if (axis != QnAxis::None) {
    transform.SetEulerAngles(Replace(transform.EulerAngles(), QnQuaternion::ToEulerAngles(rotation), axis));
  }
}

}  // namespace Quarn::Core::QnTransformHelper
