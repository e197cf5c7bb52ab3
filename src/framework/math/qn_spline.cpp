/*
 * Evaluates the curve by finding the segment that holds `time`, then blending its two end points
 * with tangents taken from the neighbours on either side.
 */
#include "framework/math/qn_spline.h"

#include <algorithm>

namespace Quarn::Core {

using Engine::Vector3;

/// A place on the cubic from `mP1` to `mP2`.
struct QnSpline::CatmullRom {
  Vector3 mP0, mP1, mP2, mP3;
  float mTime0;
  // Members are initialised in declaration order, so the powers must stay below `mTime0`.
  float mTime1 = mTime0 * mTime0;
  float mTime2 = mTime1 * mTime0;
  Vector3 mV0 = (mP2 - mP0) * 0.5f;
  Vector3 mV1 = (mP3 - mP1) * 0.5f;

  Vector3 Point() const {
    return (2.f * mP1 - 2.f * mP2 + mV0 + mV1) * mTime2 + (3.f * mP2 - 3.f * mP1 - 2.f * mV0 - mV1) * mTime1 +
           mV0 * mTime0 + mP1;
  }
};

Vector3 QnSpline::GetPoint(float time) const {
  if (mPoints.empty()) return Vector3(0);
  const int last = static_cast<int>(mPoints.size()) - 1;
  // With five points, time 0.625 gives place 2.5: halfway from point 2 to point 3. Beyond either
  // end, the end point stands in for its missing neighbour.
  const float place = Engine::Clamp01(time) * static_cast<float>(last);
  const int index = Engine::SaturatingCast(place);
  const auto point = [&](int offset) { return mPoints[std::clamp(index + offset, 0, last)]; };
  return CatmullRom{point(-1), point(0), point(1), point(2), place - static_cast<float>(index)}.Point();
}

}  // namespace Quarn::Core
