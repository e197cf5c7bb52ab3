#include "geometry/collision/closest_points.h"

#include <initializer_list>
#include <optional>

#include "framework/math/qn_mathf.h"
#include "geometry/collision/qn_math_collision.h"

namespace Quarn::Core::QnMathCollision {
namespace {

using Detail::ClosestPoints;

struct Segment {
  QnFloat3 from;
  QnFloat3 to;
};

/// How far along `edge`, from 0 to 1, the point nearest to `offset` lies. 0 for an edge without length.
float FractionAlong(QnFloat3 edge, QnFloat3 offset) {
  const float sqrLength = edge.SqrMagnitude();
  return sqrLength <= QnMathf::EpsilonSq ? 0 : QnMathf::Clamp01(QnFloat3::Dot(offset, edge) / sqrLength);
}

/// Whether `point` is strictly inside the prism over a flat convex outline, whose corners are given in order.
bool IsInsideOutline(QnFloat3 point, std::initializer_list<QnFloat3> corners) {
  const QnFloat3* corner = corners.begin();
  // Measuring every edge against the outline's own normal leaves the point's height out of it.
  const QnFloat3 normal = QnFloat3::Cross(corner[1] - corner[0], corner[2] - corner[1]);
  for (size_t i = 0; i < corners.size(); ++i) {
    const QnFloat3 to = corner[(i + 1) % corners.size()];
    const bool isOnInnerSide = QnFloat3::Dot(normal, QnFloat3::Cross(to - corner[i], point - to)) > 0;
    if (!isOnInnerSide) return false;
  }
  return true;
}

/// A flat convex shape is nearest to a segment where the segment pierces it, under one of the segment's ends, or on an
/// edge. Of equally near candidates the earlier stands.
template <class InsideTest>
ClosestPoints ClosestToFlatShape(QnFloat3 a0, QnFloat3 a1, QnFloat3 normal, float depth, InsideTest isInside,
                                 std::initializer_list<Segment> edges) {
  std::optional<ClosestPoints> best;
  const auto consider = [&best](const ClosestPoints& candidate) {
    if (!best || candidate.SqrDistance < best->SqrDistance) best = candidate;
  };

  if (!normal.IsZero()) {
    const float h0 = QnFloat3::Dot(normal, a0) - depth;
    const float h1 = QnFloat3::Dot(normal, a1) - depth;
    if ((h0 < 0) != (h1 < 0)) {
      const QnFloat3 crossing = a0 + (a1 - a0) * (h0 / (h0 - h1));
      if (isInside(crossing)) return {crossing, crossing};
    }

    const QnFloat3 q0 = a0 - normal * h0;
    const QnFloat3 q1 = a1 - normal * h1;
    const bool isInside0 = isInside(q0);
    const bool isInside1 = isInside(q1);
    if (isInside1) consider({a1, q1});
    if (isInside0) consider({a0, q0});
    if (isInside0 && isInside1) return *best;
  }

  for (const Segment& edge : edges) consider(Detail::ClosestPointLineVsLineSqr(a0, a1, edge.from, edge.to));
  return *best;
}

}  // namespace

bool CheckInnerTriangle(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2) { return IsInsideOutline(a, {t0, t1, t2}); }

namespace Detail {

bool CheckInnerRectangle(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2, QnFloat3 t3) {
  return IsInsideOutline(a, {t0, t2, t3, t1});
}

ClosestPoints ClosestPointPointVsLineSqr(QnFloat3 a, QnFloat3 b0, QnFloat3 b1) {
  const QnFloat3 edge = b1 - b0;
  return {a, b0 + edge * FractionAlong(edge, a - b0)};
}

ClosestPoints ClosestPointLineVsLineSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 b0, QnFloat3 b1) {
  const QnFloat3 edgeA = a1 - a0;
  const QnFloat3 edgeB = b1 - b0;
  const float aa = edgeA.SqrMagnitude();
  const float bb = edgeB.SqrMagnitude();
  if (aa <= QnMathf::EpsilonSq) return ClosestPointPointVsLineSqr(a0, b0, b1);
  if (bb <= QnMathf::EpsilonSq) return {ClosestPointPointVsLineSqr(b0, a0, a1).P1, b0};

  const QnFloat3 w = a0 - b0;
  const float ab = QnFloat3::Dot(edgeA, edgeB);
  const float aw = QnFloat3::Dot(edgeA, w);
  const float bw = QnFloat3::Dot(edgeB, w);
  const float determinant = aa * bb - ab * ab;
  const bool isParallel = QnMathf::Approximately(0, determinant);

  float s = isParallel ? 0 : QnMathf::Clamp01((ab * bw - aw * bb) / determinant);
  float t = (ab * s + bw) / bb;
  if (t < 0) {
    t = 0;
    s = QnMathf::Clamp01(-aw / aa);
  } else if (t > 1) {
    t = 1;
    s = QnMathf::Clamp01((ab - aw) / aa);
  }
  return {a0 + edgeA * s, b0 + edgeB * t};
}

// Finds the corner, edge or face in whose region the point lies. va, vb and vc are its barycentric weights, unscaled.
ClosestPoints ClosestPointPointVsTriangleSqr(QnFloat3 a, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2) {
  const QnFloat3 ab = t1 - t0;
  const QnFloat3 ac = t2 - t0;
  // Every point would count as beside an edge without length.
  if (ab.SqrMagnitude() <= QnMathf::EpsilonSq) return ClosestPointPointVsLineSqr(a, t0, t2);

  const float d1 = QnFloat3::Dot(ab, a - t0);
  const float d2 = QnFloat3::Dot(ac, a - t0);
  if (d1 <= 0 && d2 <= 0) return {a, t0};

  const float d3 = QnFloat3::Dot(ab, a - t1);
  const float d4 = QnFloat3::Dot(ac, a - t1);
  if (d3 >= 0 && d3 >= d4) return {a, t1};

  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return {a, t0 + ab * (d1 / (d1 - d3))};

  const float d5 = QnFloat3::Dot(ab, a - t2);
  const float d6 = QnFloat3::Dot(ac, a - t2);
  if (d6 >= 0 && d6 >= d5) return {a, t2};

  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return {a, t0 + ac * (d2 / (d2 - d6))};

  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return {a, t1 + (t2 - t1) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))};

  const float scale = 1 / (va + vb + vc);
  return {a, t0 + ab * (vb * scale) + ac * (vc * scale)};
}

ClosestPoints ClosestPointLineVsTriangleSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 t0, QnFloat3 t1, QnFloat3 t2,
                                            QnFloat3 normal, float depth) {
  const auto isInside = [&](QnFloat3 point) { return CheckInnerTriangle(point, t0, t1, t2); };
  return ClosestToFlatShape(a0, a1, normal, depth, isInside, {{t0, t1}, {t0, t2}, {t1, t2}});
}

ClosestPoints ClosestPointPointVsRectangleSqr(QnFloat3 a, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy) {
  return {a, t0 + vx * FractionAlong(vx, a - t0) + vy * FractionAlong(vy, a - t0)};
}

ClosestPoints ClosestPointLineVsRectangleSqr(QnFloat3 a0, QnFloat3 a1, QnFloat3 t0, QnFloat3 vx, QnFloat3 vy,
                                             QnFloat3 normal, float depth) {
  const QnFloat3 t1 = t0 + vy;
  const QnFloat3 t2 = t0 + vx;
  const QnFloat3 t3 = t2 + vy;
  const auto isInside = [&](QnFloat3 point) { return CheckInnerRectangle(point, t0, t1, t2, t3); };
  return ClosestToFlatShape(a0, a1, normal, depth, isInside, {{t0, t1}, {t1, t3}, {t3, t2}, {t2, t0}});
}

}  // namespace Detail
}  // namespace Quarn::Core::QnMathCollision
