#pragma once

#include "framework/math/qn_float3.h"

/// What the penetration tests are built from. A "line" is the segment between two points, and is taken as a point when
/// they coincide. Shapes are given as in qn_math_collision.h.
namespace Quarn::Core::QnMathCollision::Detail {

/// The point of the first shape that is closest to the second, and the other way round.
struct ClosestPoints {
  ClosestPoints(QnFloat3 p0, QnFloat3 p1) : P0(p0), P1(p1), SqrDistance((p0 - p1).SqrMagnitude()) {}

  QnFloat3 P0;
  QnFloat3 P1;
  float SqrDistance;
};

ClosestPoints ClosestPointPointVsLineSqr(QnFloat3 a, QnFloat3 b0, QnFloat3 b1);
ClosestPoints ClosestPointLineVsLineSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 b0, QnFloat3 b1);

ClosestPoints ClosestPointPointVsTriangleSqr(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2);
ClosestPoints ClosestPointLineVsTriangleSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2,
                                            QnFloat3 normal, float depth);

ClosestPoints ClosestPointPointVsRectangleSqr(QnFloat3 a, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy);
ClosestPoints ClosestPointLineVsRectangleSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy,
                                             QnFloat3 normal, float depth);

/// As `CheckInnerTriangle`, for four corners of which `t0` and `t3` are opposite.
bool CheckInnerRectangle(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2, QnFloat3 t3);

}  // namespace Quarn::Core::QnMathCollision::Detail
