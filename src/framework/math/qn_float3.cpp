/*
 * Measures angles, scales by axis and picks random points for 3D vectors, building the random
 * points on the 2D circle.
 */
#include "framework/math/qn_float3.h"

#include "framework/math/qn_xor_shift.h"

namespace Quarn::Core {

float QnFloat3::Angle(QnFloat3 from, QnFloat3 to) {
  const float lengths = QnMathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  // Also keeps the division below from meeting a zero length.
  if (lengths <= QnMathf::Epsilon) return 0;
  return QnMathf::Acos(QnMathf::Clamp(Dot(from, to) / lengths, -1, 1)) * QnMathf::Rad2Deg;
}

QnFloat3 QnFloat3::ScaleXYZ(QnFloat3 scale, QnFloat3 value, QnAxis axis) {
  return value * QnFloat3(HasAxis(axis, QnAxis::X) ? scale.X : 1, HasAxis(axis, QnAxis::Y) ? scale.Y : 1,
                          HasAxis(axis, QnAxis::Z) ? scale.Z : 1);
}

QnFloat3 QnFloat3::RandomOnCircular(IQnRandomGenerator& generator, float radius) {
  return QnFloat2::RandomOnCircular(generator, radius).ToXZFloat3();
}

QnFloat3 QnFloat3::RandomOnSphericalSurface(IQnRandomGenerator& generator, float radius) {
  // Slices of equal height have equal area on a sphere, so an even height and an even angle cover
  // it evenly. At height 0.6 the ring's radius is 0.8. Height is drawn before the angle, and
  // swapping them changes the points a seed gives.
  const float height = generator.Range(-1.0f, 1.0f);
  const QnFloat2 onRing = QnFloat2::RandomOnCircular(generator, QnMathf::Sqrt(1 - height * height));
  return QnFloat3(onRing.X, onRing.Y, height) * radius;
}

}  // namespace Quarn::Core
