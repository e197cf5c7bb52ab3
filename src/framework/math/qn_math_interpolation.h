#pragma once

#include "framework/math/qn_float3.h"
#include "framework/math/qn_float4.h"

namespace Quarn::Core::QnMathInterpolation {

/// The quadratic Bézier weights of the start, the end and the control point.
inline QnFloat4 BezierParameter(float t) { return {(1 - t) * (1 - t), t * t, 2 * (1 - t) * t, 0}; }

/// The cubic Hermite weights of the start, the end, the start's tangent and the end's tangent.
inline QnFloat4 HermiteParameter(float t) {
  return {(t - 1) * (t - 1) * (2 * t + 1), t * t * (3 - 2 * t), (1 - t) * (1 - t) * t, (t - 1) * t * t};
}

inline QnFloat3 SplineInterpolation(QnFloat3 p0, QnFloat3 v0, QnFloat3 p1, QnFloat3 v1, QnFloat4 weights) {
  return p0 * weights.X + p1 * weights.Y + v0 * weights.Z + v1 * weights.W;
}

}  // namespace Quarn::Core::QnMathInterpolation
