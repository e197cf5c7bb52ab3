#pragma once

#include "framework/math/qn_float3.h"

namespace Quarn::Core {

/// An axis-aligned box.
struct QnBoundingBox {
  QnBoundingBox() = default;
  QnBoundingBox(QnFloat3 center, QnFloat3 extents) : Min(center - extents), Max(center + extents) {}
  /// The flag only selects this constructor.
  QnBoundingBox(QnFloat3 min, QnFloat3 max, bool /*dummy*/) : Min(min), Max(max) {}

  QnFloat3 Size() const { return Max - Min; }
  QnFloat3 Center() const { return (Min + Max) * 0.5f; }
  QnFloat3 Extents() const { return Size() * 0.5f; }

  /// Boxes that only touch intersect.
  bool Intersects(const QnBoundingBox& bounds) const {
    return Min.X <= bounds.Max.X && Max.X >= bounds.Min.X && Min.Y <= bounds.Max.Y && Max.Y >= bounds.Min.Y &&
           Min.Z <= bounds.Max.Z && Max.Z >= bounds.Min.Z;
  }

  QnFloat3 Min;
  QnFloat3 Max;
};

namespace QnBoundingBoxHelper {

/// The smallest box that holds both.
inline QnBoundingBox Encapsulate(const QnBoundingBox& bounds, QnFloat3 point) {
  return {QnFloat3::Min(bounds.Min, point), QnFloat3::Max(bounds.Max, point), true};
}

inline QnBoundingBox Encapsulate(const QnBoundingBox& bounds, const QnBoundingBox& targetBounds) {
  return Encapsulate(Encapsulate(bounds, targetBounds.Min), targetBounds.Max);
}

}  // namespace QnBoundingBoxHelper
}  // namespace Quarn::Core
