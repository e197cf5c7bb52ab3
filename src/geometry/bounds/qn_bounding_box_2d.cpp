/*
 * Answers the box questions that collision needs: the difference of two boxes, the nearest face to
 * a point, and the first face that a ray crosses. Both face searches replace their result only for
 * a strictly smaller value, so the order in which faces are tried settles ties.
 */
#include "geometry/bounds/qn_bounding_box_2d.h"

#include <cmath>
#include <limits>

#include "geometry/bounds/qn_math_collision_2d.h"

namespace Quarn::Core {

QnBoundingBox2D QnBoundingBox2D::MinkowskiDifference(const QnBoundingBox2D& a, const QnBoundingBox2D& b) {
  // On one axis, with a from 0 to 2 and b from 1 to 4, the extent is 2.5 and the centre -4 + 2.5 =
  // -1.5. The difference runs from -4 to 1 and holds 0, as the two overlap.
  const QnFloat2 extents = (a.Size() + b.Size()) * 0.5f;
  return {a.Min - b.Max + extents, extents};
}

// Meant for a point within the box: the coordinate that is kept is not clamped to the face.
QnBoundingBox2D::ClosestPointOnBoundsToPointResult QnBoundingBox2D::ClosestPointOnBoundsToPoint(QnFloat2 point) const {
  ClosestPointOnBoundsToPointResult result{{Min.X, point.Y}, QnFloat2::Left};
  float nearest = std::abs(point.X - Min.X);
  const auto tryFace = [&](float distance, QnFloat2 onFace, QnFloat2 normal) {
    if (distance < nearest) {
      nearest = distance;
      result = {onFace, normal};
    }
  };
  tryFace(std::abs(Max.X - point.X), {Max.X, point.Y}, QnFloat2::Right);
  tryFace(std::abs(Max.Y - point.Y), {point.X, Max.Y}, QnFloat2::Up);
  tryFace(std::abs(Min.Y - point.Y), {point.X, Min.Y}, QnFloat2::Down);
  return result;
}

QnBoundingBox2D::RayIntersectionFractionResult QnBoundingBox2D::GetRayIntersectionFraction(QnFloat2 origin,
                                                                                           QnFloat2 delta) const {
  RayIntersectionFractionResult result{std::numeric_limits<float>::infinity(), QnFloat2::Left};
  const auto tryFace = [&](QnFloat2 from, QnFloat2 to, QnFloat2 normal) {
    const auto fraction = QnMathCollision2D::GetIntersectionFraction(origin, origin + delta, from, to);
    if (fraction && *fraction < result.Value) result = {*fraction, normal};
  };
  const QnFloat2 topLeft(Min.X, Max.Y);
  const QnFloat2 bottomRight(Max.X, Min.Y);
  // GetIntersectionFraction leaves out the start of a face, so each corner must be the end of
  // another. Turning one face round would leave a corner that no face counts.
  tryFace(Min, topLeft, QnFloat2::Left);
  tryFace(topLeft, Max, QnFloat2::Up);
  tryFace(Max, bottomRight, QnFloat2::Right);
  tryFace(bottomRight, Min, QnFloat2::Down);
  return result;
}

}  // namespace Quarn::Core
