/*
 * Holds the parts of the 2D vector that need the 3D vector or a random generator, and the angle
 * between two vectors.
 */
#include "framework/math/qn_float2.h"

#include "framework/math/qn_float3.h"
#include "framework/math/qn_xor_shift.h"

namespace Quarn::Core {

QnFloat3 QnFloat2::ToXZFloat3() const { return {X, 0, Y}; }

float QnFloat2::CalcAngle(QnFloat2 from, QnFloat2 to) {
  const float lengths = QnMathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  // The early 0 avoids dividing by zero, and the clamp keeps a cosine rounded past 1 within the
  // range of Acos.
  return lengths < 1e-15 ? 0 : QnMathf::Acos(QnMathf::Clamp(Dot(from, to) / lengths, -1, 1)) * QnMathf::Rad2Deg;
}

QnFloat2 QnFloat2::ScaleXZ(QnFloat2 scale, QnFloat2 value, QnAxis axis) {
  // A factor of 1 leaves an axis alone: scale (2, 3) with only Z turns (1, 1) into (1, 3). The Y
  // flag has no effect.
  return value * QnFloat2(HasAxis(axis, QnAxis::X) ? scale.X : 1, HasAxis(axis, QnAxis::Z) ? scale.Y : 1);
}

QnFloat2 QnFloat2::ScaleXZ(const QnFloat3& scale, QnFloat2 value, QnAxis axis) {
  return ScaleXZ(scale.ToXZFloat2(), value, axis);
}

QnFloat2 QnFloat2::RandomOnCircular(IQnRandomGenerator& generator, float radius) {
  const float angle = generator.Range(-QnMathf::PI, QnMathf::PI);
  return {QnMathf::Cos(angle) * radius, QnMathf::Sin(angle) * radius};
}

}  // namespace Quarn::Core
