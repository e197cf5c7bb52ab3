/*
 * Compares float vectors within a tolerance and draws random points for geometry tests; the 2D
 * check goes through the 3D one, so both share the same default limit.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/math/qn_float2.h"
#include "framework/math/qn_float3.h"

namespace Testing {

inline testing::AssertionResult Near(Quarn::Core::QnFloat3 actual, Quarn::Core::QnFloat3 expected,
                                     float tolerance = 1e-4f) {
  // The limit is on the length of the difference, not on single components: errors of 0.8e-4 on
  // two axes give about 1.13e-4 and fail. A NaN component fails too, since the comparison is then
  // false.
  if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.X, actual.Y, actual.Z,
                                                    expected.X, expected.Y, expected.Z);
}

inline testing::AssertionResult Near2D(Quarn::Core::QnFloat2 actual, Quarn::Core::QnFloat2 expected) {
  return Near({actual.X, actual.Y, 0}, {expected.X, expected.Y, 0});
}

/// Anywhere in the cube that reaches that far from the origin.
inline Quarn::Core::QnFloat3 RandomPoint(Engine::RandomGenerator& random, float reach) {
  return {random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

}  // namespace Testing
