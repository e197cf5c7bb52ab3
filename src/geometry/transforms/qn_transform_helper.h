#pragma once

#include "framework/math/qn_axis.h"
#include "framework/math/qn_float2.h"
#include "geometry/transforms/iqn_transform.h"

/// Points and directions seen through a transform. "Nsq" forms leave the scale out. "XZ" forms take and give points on
/// the ground: a 2D (x, y) stands for (x, 0, y).
namespace Quarn::Core::QnTransformHelper {

/// Rotates, then scales along the world's axes, then moves. A scene node scales before it rotates.
inline QnFloat3 TransformPoint(QnFloat3 t, QnQuaternion r, QnFloat3 s, QnFloat3 value) { return t + s * (r * value); }

inline QnFloat3 TransformPointNsq(QnFloat3 t, QnQuaternion r, QnFloat3 value) { return t + r * value; }

inline QnFloat2 TransformPointXZ(QnFloat3 t, QnQuaternion r, QnFloat3 s, QnFloat2 value) {
  return t.ToXZFloat2() + s.ToXZFloat2() * (r * value);
}

inline QnFloat2 TransformPointXZNsq(QnFloat3 t, QnQuaternion r, QnFloat2 value) { return t.ToXZFloat2() + r * value; }

QnFloat3 TransformPoint(const IQnTransform& transform, QnFloat3 value);
QnFloat3 TransformPointNsq(const IQnTransform& transform, QnFloat3 value);
QnFloat2 TransformPointXZ(const IQnTransform& transform, QnFloat2 value);
QnFloat2 TransformPointXZNsq(const IQnTransform& transform, QnFloat2 value);

QnFloat3 TransformDirection(const IQnTransform& transform, QnFloat3 value);
QnFloat2 TransformDirectionXZ(const IQnTransform& transform, QnFloat2 value);

/// Applies the transform's scale along the given axes only.
QnFloat3 ScaleXYZ(const IQnTransform& transform, QnFloat3 value, QnAxis transformAxis);
QnFloat2 ScaleXZ(const IQnTransform& transform, QnFloat2 value, QnAxis transformAxis);

/// Turns the forward axis to `target`, keeping upright.
void LookAt(IQnTransform& transform, QnFloat3 target);

/// Takes the given axes from `position`, and keeps the others.
void ChangePosition(IQnTransform& transform, QnFloat3 position, QnAxis axis);

/// Takes the Euler angles about the given axes from `rotation`, and keeps the others.
void ChangeRotation(IQnTransform& transform, QnQuaternion rotation, QnAxis axis);

}  // namespace Quarn::Core::QnTransformHelper
