#pragma once

#include "framework/math/qn_float3.h"

/// Overlap tests in three dimensions. A sphere is a centre and a radius; a capsule, two end points and a radius; a
/// rectangle, a corner `t0` and two perpendicular edges `vx` and `vy`, either of which may have no length. No test
/// allocates or fails.
///
/// Without `calcDistance` a test only tells whether the shapes overlap, and touching counts.
namespace Quarn::Core::QnMathCollision {

struct PenetrationInfo {
  PenetrationInfo() = default;
  /// No overlap.
  PenetrationInfo(QnFloat3 p0, QnFloat3 p1) : P0(p0), P1(p1) {}
  PenetrationInfo(QnFloat3 p0, QnFloat3 p1, QnFloat3 direction, float distance)
      : P0(p0), P1(p1), Direction(direction), Distance(distance) {}

  bool IsOverlapped() const { return Distance > 0; }

  /// The point of the first shape's core (its centre, axis or face) that is closest to the second's.
  QnFloat3 P0;
  /// The same for the second shape.
  QnFloat3 P1;
  /// The unit vector along which the first shape leaves the second. Zero without an overlap, without `calcDistance`,
  /// and when the two points coincide.
  QnFloat3 Direction;
  /// The depth of the overlap. Without `calcDistance`, the largest float for any overlap.
  float Distance = 0;
};

PenetrationInfo ComputePenetrationSphereVsSphere(QnFloat3 a, float ar, QnFloat3 b, float br, bool calcDistance);

PenetrationInfo ComputePenetrationSphereVsCapsule(QnFloat3 a, float ar, QnFloat3 b0, QnFloat3 b1, float br,
                                                  bool calcDistance);

PenetrationInfo ComputePenetrationCapsuleVsCapsule(QnFloat3 a0, QnFloat3 a1, float ar, QnFloat3 b0, QnFloat3 b1,
                                                   float br, bool calcDistance);

PenetrationInfo ComputePenetrationSphereVsRectangle(QnFloat3 a, float ar, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy,
                                                    bool calcDistance);

/// The rectangle's plane is the points p with `normal` · p = `depth`, for a unit `normal`. With a zero normal only the
/// rectangle's edges count.
PenetrationInfo ComputePenetrationCapsuleVsRectangle(QnFloat3 a0, QnFloat3 a1, float ar, QnFloat3 t0, QnFloat3 vx,
                                                     QnFloat3 vy, QnFloat3 normal, float depth, bool calcDistance);

/// The same contact as the second shape sees it.
PenetrationInfo InversePenetration(const PenetrationInfo& info);

/// Whether `a` is strictly inside the triangle's edges, however far it is from its plane.
bool CheckInnerTriangle(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2);

}  // namespace Quarn::Core::QnMathCollision
