#pragma once

#include "framework/math/qn_float2.h"

namespace Quarn::Core {

/// An axis-aligned box in the plane. Its outline belongs to it.
struct QnBoundingBox2D {
  struct ClosestPointOnBoundsToPointResult {
    QnFloat2 Value;
    /// Of the face that the point lies on, outwards.
    QnFloat2 Normal;
  };

  struct RayIntersectionFractionResult {
    /// From 0 to 1 along the ray, or infinity for a miss.
    float Value = 0;
    /// Of the face that is crossed, outwards. `Left` for a miss.
    QnFloat2 Normal;
  };

  QnBoundingBox2D() = default;
  QnBoundingBox2D(QnFloat2 center, QnFloat2 extents) : Min(center - extents), Max(center + extents) {}
  /// The flag only selects this constructor.
  QnBoundingBox2D(QnFloat2 min, QnFloat2 max, bool /*dummy*/) : Min(min), Max(max) {}

  /// Every point of `a` less every point of `b`.
  static QnBoundingBox2D MinkowskiDifference(const QnBoundingBox2D& a, const QnBoundingBox2D& b);

  QnFloat2 Size() const { return Max - Min; }
  QnFloat2 Center() const { return (Min + Max) * 0.5f; }
  QnFloat2 Extents() const { return Size() * 0.5f; }

  bool Intersects(const QnBoundingBox2D& bounds) const {
    return Min.X <= bounds.Max.X && Max.X >= bounds.Min.X && Min.Y <= bounds.Max.Y && Max.Y >= bounds.Min.Y;
  }

  /// Whether the box holds the origin, as the difference of two boxes that intersect does.
  bool IsColliding() const { return Min.X <= 0 && Max.X >= 0 && Min.Y <= 0 && Max.Y >= 0; }

  /// Moves `point` along one axis onto the nearest face. A tie goes to the first of left, right, top and bottom.
  ClosestPointOnBoundsToPointResult ClosestPointOnBoundsToPoint(QnFloat2 point) const;

  /// Where the ray from `origin` to `origin + delta` first crosses the outline. The faces run clockwise, and a corner
  /// belongs to the face that ends in it.
  RayIntersectionFractionResult GetRayIntersectionFraction(QnFloat2 origin, QnFloat2 delta) const;

  QnFloat2 Min;
  QnFloat2 Max;
};

namespace QnBoundingBox2DHelper {

/// The smallest box that holds both.
inline QnBoundingBox2D Encapsulate(const QnBoundingBox2D& bounds, QnFloat2 point) {
  return {QnFloat2::Min(bounds.Min, point), QnFloat2::Max(bounds.Max, point), true};
}

inline QnBoundingBox2D Encapsulate(const QnBoundingBox2D& bounds, const QnBoundingBox2D& targetBounds) {
  return Encapsulate(Encapsulate(bounds, targetBounds.Min), targetBounds.Max);
}

}  // namespace QnBoundingBox2DHelper
}  // namespace Quarn::Core
