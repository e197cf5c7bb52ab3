/*
 * Turns pairs of closest points into contacts. Each test reduces its shapes to a centre, an axis
 * or a face, gets the nearest pair for them, and leaves it to Penetration to weigh their distance
 * against the radii. A rectangle has no radius, so its tests pass on only that of the sphere or
 * capsule.
 */
#include "geometry/collision/qn_math_collision.h"

#include <limits>

#include "framework/math/qn_mathf.h"
#include "geometry/collision/closest_points.h"

namespace Quarn::Core::QnMathCollision {
namespace {

// Comparing squares spares a miss and a plain yes-or-no test the square root. With radii that add
// up to 3 and points 2 apart, the depth is 1 and the direction runs from p1 to p0.
PenetrationInfo Penetration(const Detail::ClosestPoints& closest, float radius, bool calcDistance) {
  const auto& [p0, p1, sqrDistance] = closest;
  if (sqrDistance > radius * radius) return {p0, p1};
  if (!calcDistance) return {p0, p1, QnFloat3::Zero, std::numeric_limits<float>::max()};
  // Coinciding points give no direction and would lead to a division by zero, so the depth is the
  // whole radius and the direction stays zero.
  if (sqrDistance <= QnMathf::EpsilonSq) return {p0, p1, QnFloat3::Zero, radius};
  const float distance = QnMathf::Sqrt(sqrDistance);
  return {p0, p1, (p0 - p1) / distance, radius - distance};
}

}  // namespace

PenetrationInfo ComputePenetrationSphereVsSphere(QnFloat3 a, float ar, QnFloat3 b, float br, bool calcDistance) {
  return Penetration({a, b}, ar + br, calcDistance);
}

PenetrationInfo ComputePenetrationSphereVsCapsule(QnFloat3 a, float ar, QnFloat3 b0, QnFloat3 b1, float br,
                                                  bool calcDistance) {
  return Penetration(Detail::ClosestPointPointVsLineSqr(a, b0, b1), ar + br, calcDistance);
}

PenetrationInfo ComputePenetrationCapsuleVsCapsule(QnFloat3 a0, QnFloat3 a1, float ar, QnFloat3 b0, QnFloat3 b1,
                                                   float br, bool calcDistance) {
  return Penetration(Detail::ClosestPointLineVsLineSqr(a0, a1, b0, b1), ar + br, calcDistance);
}

PenetrationInfo ComputePenetrationSphereVsRectangle(QnFloat3 a, float ar, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy,
                                                    bool calcDistance) {
  return Penetration(Detail::ClosestPointPointVsRectangleSqr(a, t0, vx, vy), ar, calcDistance);
}

PenetrationInfo ComputePenetrationCapsuleVsRectangle(QnFloat3 a0, QnFloat3 a1, float ar, QnFloat3 t0, QnFloat3 vx,
                                                     QnFloat3 vy, QnFloat3 normal, float depth, bool calcDistance) {
  // The plane's normal and depth serve only the search for the nearest pair; this depth is not
  // that of the overlap.
  PenetrationInfo info =
      Penetration(Detail::ClosestPointLineVsRectangleSqr(a0, a1, t0, vx, vy, normal, depth), ar, calcDistance);
  // An axis that meets an edge misses it by a rounding error, whose direction means nothing.
  if (!info.Direction.IsZero()) info.Direction = (info.P0 - info.P1).Normalized();
  return info;
}

PenetrationInfo InversePenetration(const PenetrationInfo& info) {
  return {info.P1, info.P0, info.Direction.ToNegative(), info.Distance};
}

}  // namespace Quarn::Core::QnMathCollision
