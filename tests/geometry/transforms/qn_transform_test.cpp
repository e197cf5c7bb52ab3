/*
 * Checks the plain transform, which keeps position, rotation, scale and a change flag, and the
 * helper functions that apply it to points or change it by axis. The first tests cover the value
 * that a new transform starts with and the agreement of angles and axes after a turn. The helper
 * tests share a fixture whose quarter turn and uneven scale reveal a wrong order of operations.
 */
#include "geometry/transforms/qn_transform.h"

#include <functional>

#include "geometry/near.h"
#include "geometry/transforms/qn_transform_helper.h"

namespace Quarn::Core {
namespace {

using Testing::Near;
using Testing::Near2D;

TEST(QnTransform, IsAllZeroUntilItIsGivenARotation) {
  QnTransform transform;
  EXPECT_FALSE(transform.HasChanged);
  transform.SetPosition({1, 2, 3});
  // The starting rotation is not the identity but a quaternion of zeros, which is why even the
  // axes come out as zero vectors.
  EXPECT_EQ(transform.Rotation().W, 0);
  for (const QnFloat3 value :
       {transform.Scale(), transform.EulerAngles(), transform.Forward(), transform.Up(), transform.Right()}) {
    EXPECT_TRUE(Near(value, QnFloat3::Zero));
  }
}

TEST(QnTransform, EveryWayOfTurningItRefreshesAnglesAndAxes) {
  const struct {
    std::function<void(QnTransform&)> turn;
    QnFloat3 angles, right, up, forward;
  } steps[] = {
      {[](auto& t) { t.SetRotation(QnQuaternion::Identity); }, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {[](auto& t) { t.SetEulerAngles({0, 450, 0}); }, {0, 90, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {[](auto& t) { t.SetUp({2, 0, 0}); }, {0, 0, -90}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {[](auto& t) { t.SetForward({-3, 0, 0}); }, {0, -90, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {[](auto& t) { t.SetRight({0, 1, 0}); }, {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
  };
  QnTransform transform;
  for (const auto& step : steps) {
    // Cleared before each turn, as the flag left by the previous one would hide a setter that
    // forgets it.
    transform.HasChanged = false;
    step.turn(transform);
    EXPECT_TRUE(transform.HasChanged);
    EXPECT_TRUE(Near(transform.Forward(), step.forward));
    // The comparison does not wrap angles: 270 would not pass for -90, so the sign of the result
    // counts.
    EXPECT_TRUE(Near(transform.EulerAngles(), step.angles));
    EXPECT_TRUE(Near(transform.Right(), step.right));
    EXPECT_TRUE(Near(transform.Up(), step.up));
  }
}

class QnTransformHelperTest : public testing::Test {
 protected:
  QnTransformHelperTest() {
    transform.SetPosition({1, 2, 3});
    transform.SetEulerAngles({0, 90, 0});
    transform.SetScale({2, 3, 4});
    // The setters above have raised the flag; the mask test needs it down to see that an empty
    // mask changes nothing.
    transform.HasChanged = false;
  }

  QnTransform transform;
};

TEST_F(QnTransformHelperTest, ScalesAfterRotating) {
  namespace Helper = QnTransformHelper;
  EXPECT_TRUE(Near(Helper::TransformDirection(transform, {1, 1, 5}), {5, 1, -1}));
  EXPECT_TRUE(Near(Helper::TransformPointNsq(transform, {1, 1, 5}), {6, 3, 2}));
  // The turn makes (1, 1, 5) into (5, 1, -1), the scale (10, 3, -4), and the position (11, 5, -1).
  // Scaling first would give (21, 5, 1).
  EXPECT_TRUE(Near(Helper::TransformPoint(transform, {1, 1, 5}), {11, 5, -1}));

  // The second component of the 2D vectors is z, so the results are the 3D ones without their y.
  EXPECT_TRUE(Near2D(Helper::TransformDirectionXZ(transform, {1, 5}), {5, -1}));
  EXPECT_TRUE(Near2D(Helper::TransformPointXZNsq(transform, {1, 5}), {6, 2}));
  EXPECT_TRUE(Near2D(Helper::TransformPointXZ(transform, {1, 5}), {11, -1}));
  EXPECT_TRUE(Near2D(Helper::TransformPointXZNsq({1, 2, 3}, transform.Rotation(), {1, 5}), {6, 2}));
  EXPECT_TRUE(Near2D(Helper::TransformPointXZ({1, 2, 3}, transform.Rotation(), {2, 3, 4}, {1, 5}), {11, -1}));
}

TEST_F(QnTransformHelperTest, TouchesOnlyTheAxesOfTheMask) {
  const QnAxis xz = QnAxisHelper::MakeByFlag(true, false, true);
  EXPECT_TRUE(Near(QnTransformHelper::ScaleXYZ(transform, {1, 1, 1}, xz), {2, 1, 4}));
  EXPECT_TRUE(Near2D(QnTransformHelper::ScaleXZ(transform, {1, 1}, QnAxis::Z), {1, 4}));
  // A 2D vector in the xz plane has no y, so this mask leaves it as it was.
  EXPECT_TRUE(Near2D(QnTransformHelper::ScaleXZ(transform, {1, 1}, QnAxis::Y), {1, 1}));

  QnTransformHelper::ChangePosition(transform, {7, 8, 9}, QnAxis::None);
  QnTransformHelper::ChangeRotation(transform, QnQuaternion::Identity, QnAxis::None);
  EXPECT_FALSE(transform.HasChanged);

  QnTransformHelper::ChangePosition(transform, {7, 8, 9}, xz);
  EXPECT_TRUE(Near(transform.Position(), {7, 2, 9}));
  QnTransformHelper::ChangeRotation(transform, QnQuaternion::Euler(10, 20, 30), QnAxis::All);
  QnTransformHelper::ChangeRotation(transform, QnQuaternion::Euler(40, 50, 60), QnAxis::Y);
  // Just the y angle is taken from the second rotation. The wider tolerance leaves room for float
  // errors, as the angles pass through quaternions more than once.
  EXPECT_TRUE(Near(transform.EulerAngles(), {10, 50, 30}, 1e-3f));
}

TEST_F(QnTransformHelperTest, LooksAtAPointAndStaysUpright) {
  QnTransformHelper::LookAt(transform, {1, 5, -1});
  // From (1, 2, 3) the way to the target is (0, 3, -4), of length 5. Right stays horizontal, which
  // is what keeps the transform upright.
  EXPECT_TRUE(Near(transform.Forward(), {0, 0.6f, -0.8f}));
  EXPECT_TRUE(Near(transform.Right(), {-1, 0, 0}));
}

}  // namespace
}  // namespace Quarn::Core
