/*
 * Tests the quaternion type against the engine's and glm's results, and on inputs where the
 * rotation is not uniquely determined. Random rotations cover the general case under a fixed seed,
 * while the poles, zero vectors and parallel directions have tests of their own. Comparisons go
 * through SameRotation wherever the sign of a quaternion does not matter.
 */
#include "framework/math/qn_quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/math/qn_engine_math_helper.h"

namespace Quarn::Core {
namespace {

using QnEngineMathHelper::ToQnQuaternion;
using QnEngineMathHelper::ToQuaternion;

// A quaternion and its negative describe the same rotation, so v may lie close to u or to -u.
testing::AssertionResult SameRotation(QnQuaternion a, QnQuaternion b, float tolerance = 1e-4f) {
  const QnFloat4 u(a.X, a.Y, a.Z, a.W), v(b.X, b.Y, b.Z, b.W);
  if ((u - v).Magnitude() < tolerance || (u + v).Magnitude() < tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.ToString() << " is not " << b.ToString();
}

TEST(QnQuaternion, AgreesWithTheEnginesOnRandomRotations) {
  Engine::RandomGenerator random(3);
  const auto draw = [&](float reach) {
    // Braces fix the order of the three draws from left to right, which parentheses would not.
    return QnFloat3{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
  };
  // Stops at the first round that fails, so one error is not reported hundreds of times.
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const QnFloat3 angles = draw(400), point = draw(2);
    // Angles reach beyond a full turn, and the axis for b is not of unit length.
    const QnQuaternion a = QnQuaternion::Euler(angles), b = QnQuaternion::AngleAxis(angles.X, draw(1));
    const Engine::Quaternion engineA = ToQuaternion(a), engineB = ToQuaternion(b);
    const float t = random.Value();

    EXPECT_TRUE(SameRotation(a, ToQnQuaternion(Engine::FromEulerAngles(angles))));
    // The product applies its right side first: Z, then X, then Y.
    EXPECT_TRUE(SameRotation(
        a, QnQuaternion::RotationY(angles.Y) * QnQuaternion::RotationX(angles.X) * QnQuaternion::RotationZ(angles.Z)));
    // Compares rotations, not angles, since different angles can describe the same rotation.
    EXPECT_TRUE(SameRotation(a, QnQuaternion::Euler(QnQuaternion::ToEulerAngles(a))));
    EXPECT_TRUE(SameRotation(a, QnQuaternion::LookRotation(a * QnFloat3::Forward * 3, a * QnFloat3::Up)));
    EXPECT_TRUE(SameRotation(a * b, ToQnQuaternion(engineA * engineB)));
    EXPECT_TRUE(SameRotation(a * QnQuaternion::Inverse(a), QnQuaternion::Identity));
    EXPECT_TRUE(SameRotation(QnQuaternion::Slerp(a, b, t), ToQnQuaternion(glm::slerp(engineA, engineB, t))));
    EXPECT_LT((a * point - QnFloat3(engineA * point.ToVector3())).Magnitude(), 1e-4f);
    // The target is doubled because only directions may count, not lengths.
    EXPECT_LT((QnQuaternion::FromToRotation(point, a * point * 2) * point - a * point).Magnitude(), 1e-3f);
    // Folds the angle into 0 to 180 degrees: 350 becomes 10 and -400 becomes 40.
    EXPECT_NEAR(QnQuaternion::Angle(a, a * b), QnMathf::Abs(QnMathf::DeltaAngle(0, angles.X)), 0.2f);
  }
}

TEST(QnQuaternion, EulerAnglesAtThePolesDescribeTheSameRotation) {
  // At 90 degrees of pitch, yaw and roll turn about the same axis, so the angles may come back
  // different. The values just short of it test the approach to that case.
  for (const float pitch : {90.0f, -90.0f, 89.999f, 89.9f}) {
    const QnQuaternion rotation = QnQuaternion::Euler(pitch, 40, 25);
    EXPECT_TRUE(SameRotation(QnQuaternion::Euler(QnQuaternion::ToEulerAngles(rotation)), rotation, 1e-3f)) << pitch;
  }
}

TEST(QnQuaternion, DirectionsThatLeaveTheRotationOpenStillGiveOne) {
  EXPECT_TRUE(QnQuaternion::LookRotation(QnFloat3::Zero).IsIdentity());
  EXPECT_TRUE(QnQuaternion().Normalized().IsIdentity());
  // The direction is parallel to the default up, which leaves the roll open.
  EXPECT_TRUE(SameRotation(QnQuaternion::LookRotation(QnFloat3::Down), QnQuaternion::RotationX(90)));
  EXPECT_TRUE(SameRotation(QnQuaternion::LookRotation(QnFloat3::Up), QnQuaternion::RotationX(-90)));
  // Any axis across X would do for this half turn; the exact comparison pins the result to Y, sign
  // included.
  EXPECT_TRUE(QnQuaternion::FromToRotation(QnFloat3::Right, QnFloat3::Left).Equals({0, -1, 0, 0}));

  for (const QnFloat3 up : {QnFloat3(1, 2, 3), QnFloat3(700, -1300, 900), QnFloat3(12345, 678, -9012)}) {
    // Forward and up coincide, so their cross product is zero or mere rounding residue; the result
    // must still be a unit quaternion at any length of input.
    const QnQuaternion along = QnQuaternion::LookRotation(up, up);
    EXPECT_NEAR(along.Magnitude(), 1, 1e-5f) << up.ToString();
    EXPECT_LT((along * QnFloat3::Forward - up.Normalized()).Magnitude(), 1e-5f) << up.ToString();
  }
}

TEST(QnQuaternion, LerpIsNeitherNormalisedNorExtrapolated) {
  const QnQuaternion twice(0, 2, 0, 0);
  // Halfway between (0, 0, 0, 1) and (0, 2, 0, 0), and left at its length of about 1.12.
  EXPECT_TRUE(QnQuaternion::Lerp(QnQuaternion::Identity, twice, 0.5f).Equals({0, 1, 0, 0.5f}));
  EXPECT_TRUE(QnQuaternion::Lerp(QnQuaternion::Identity, twice, 2).Equals(twice));
}

}  // namespace
}  // namespace Quarn::Core
