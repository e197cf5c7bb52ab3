#pragma once

#include "framework/math/qn_float2.h"

namespace Quarn::Core {

/// A rectangle in the plane, along the axes. The constructor takes both minimums first, unlike the fields' order.
struct QnRect {
  constexpr QnRect() = default;
  constexpr QnRect(float xMin, float yMin, float xMax, float yMax) : XMin(xMin), XMax(xMax), YMin(yMin), YMax(yMax) {}

  constexpr float Width() const { return XMax - XMin; }
  constexpr float Height() const { return YMax - YMin; }

  /// The edges count.
  constexpr bool IsInside(QnFloat2 position) const {
    return XMin <= position.X && position.X <= XMax && YMin <= position.Y && position.Y <= YMax;
  }

  float XMin = 0;
  float XMax = 0;
  float YMin = 0;
  float YMax = 0;
};

}  // namespace Quarn::Core
