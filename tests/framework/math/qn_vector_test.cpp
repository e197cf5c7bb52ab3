/*
 * Tests the vector types with the helpers built on them: storage records, random points, four-way
 * directions, rectangles and colour conversion. Mostly these are tables of inputs with results
 * worked out by hand. A 2D vector combined with a 3D one stands for the ground, so its second
 * component acts on Z.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/json_records.h"
#include "framework/math/qn_engine_math_helper.h"
#include "framework/math/qn_float_data.h"
#include "framework/math/qn_four_direction.h"
#include "framework/math/qn_rect.h"
#include "framework/math/qn_xor_shift.h"

namespace Quarn::Core {
namespace {

TEST(QnVector, WorksPerComponentAndOnTheGroundWithA2DOperand) {
  const QnFloat3 v(2, 4, 8), w(1, 8, 2);
  const QnFloat3 several[] = {v, w, {3, 0, 0}};
  // In the second row (1, 2) + (2, 4, 8) is (3, 4, 10), and times (2, 3) it is (6, 4, 30): Y is
  // left alone. In the scaling rows an axis that is not named takes its value from the second
  // argument, so Y is 8 and not 4. Lerp stops at its end, and a vector too short to normalise
  // becomes zero.
  const std::pair<QnFloat3, QnFloat3> cases[] = {
      {2 * (v + w) / w - v, {4, -1, 2}},
      {(QnFloat2(1, 2) + v) * QnFloat2(2, 3), {6, 4, 30}},
      {(v - QnFloat2(1, 2)) / QnFloat2(2, 3), {0.5f, 4, 2}},
      {QnFloat3::Cross(QnFloat3::Right, QnFloat3::Up), QnFloat3::Forward},
      {QnFloat3::Reflect(v, QnFloat3::Up), {2, -4, 8}},
      {QnFloat3::Lerp(v, w, 2), w},
      {QnFloat3::Max(several), {3, 8, 8}},
      {QnFloat3::Min(several), {1, 0, 0}},
      {QnFloat3::Clamp(v, {3, 3, 3}, {5, 5, 5}), {3, 4, 5}},
      {QnFloat3::ScaleXYZ(v, w, QnAxis::X | QnAxis::Z), {2, 8, 16}},
      {QnFloat2::ScaleXZ(v, {1, 1}, QnAxis::Y | QnAxis::Z).ToXZFloat3(), {1, 0, 8}},
      {QnFloat3(0, -4, 0).Normalized(), QnFloat3::Down},
      {QnFloat3(1e-6f, 0, 0).Normalized(), QnFloat3::Zero},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.ToString(), expected.ToString());

  // The angle carries no sign, and an angle with a zero vector is 0 rather than not a number.
  EXPECT_NEAR(QnFloat2::CalcAngle({2, 0}, {-1, -1}), 135, 1e-4f);
  EXPECT_EQ(QnFloat3::Angle(v, QnFloat3::Zero), 0);
  EXPECT_THROW(QnFloat3::Max(std::span(several).first(0)), Engine::OutOfRangeError);
  // Three values cannot fill four components.
  EXPECT_THROW(QnFloat4{v.ToArray()}, Engine::OutOfRangeError);
}

TEST(QnVector, EqualsIsExactAndAgreesWithTheHash) {
  constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
  const QnFloat2 odd(NotANumber, 0), twin(-NotANumber, -0.0f);
  // Equals takes any two not-a-numbers as equal, and both zeros too. The hash has to follow it, or
  // equal keys would be lost in hashed containers.
  EXPECT_TRUE(odd.Equals(twin));
  EXPECT_EQ(odd.GetHashCode(), twin.GetHashCode());
  EXPECT_FALSE(odd == twin);
  EXPECT_FALSE(QnFloat2(1, 1) == QnFloat2(1, 1.000001f));
  // The operator allows a tiny difference, which Equals does not; 0.000001 is already too much for
  // it.
  EXPECT_TRUE(QnFloat2(1e-30f, 0) == QnFloat2::Zero);
  EXPECT_FALSE(QnFloat2(1e-30f, 0).Equals(QnFloat2::Zero));
  EXPECT_EQ(QnFloat4(1, 2.5f, -3, 0).ToString(), "X: 1, Y: 2.5, Z: -3, W: 0");
}

TEST(QnVector, IsStoredThroughItsRecord) {
  const auto json = Engine::ToJson(QnFloat4Data(QnFloat4(1, 2, 3, 4)));
  EXPECT_TRUE(Engine::FromJson<QnFloat4Data>(json).ToQnFloat4().Equals({1, 2, 3, 4}));
}

TEST(QnVector, RandomPointsLieOnTheirCircleOrSphereAllRound) {
  QnXorShift generator(7);
  QnFloat3 sum;
  for (int draw = 0; draw < 1000; ++draw) {
    const QnFloat3 onSphere = QnFloat3::RandomOnSphericalSurface(generator, 2);
    const QnFloat3 onCircle = QnFloat3::RandomOnCircular(generator, 3);
    ASSERT_NEAR(onSphere.Magnitude(), 2, 1e-5f);
    ASSERT_NEAR(onCircle.ToXZFloat2().Magnitude(), 3, 1e-5f);
    sum = sum + onSphere + onCircle;
  }
  // Points from only half of the sphere would by themselves pull the mean a whole unit off centre.
  EXPECT_LT(sum.Magnitude() / 1000, 0.3f);
}

TEST(QnFourDirection, GivesTheDiagonalsToLeftAndRight) {
  using enum QnFourDirection::Type;
  // Equal parts go to the horizontal side, and only a larger Y gives Up or Down.
  const std::pair<QnFloat2, QnFourDirection::Type> cases[] = {{{1, 1}, Right},  {{1, -1}, Right}, {{-1, 1}, Left},
                                                              {{1, 1.01f}, Up}, {{0, -1}, Down},  {{0, 0}, Invalid}};
  for (const auto& [direction, expected] : cases) {
    EXPECT_EQ(QnFourDirection::ToFourDirection(direction), expected) << direction.ToString();
    // The zero vector is its own negative, so Invalid has to be its own opposite.
    EXPECT_EQ(QnFourDirection::ToFourDirection(direction.ToNegative()), QnFourDirection::Opposite(expected));
  }
}

TEST(QnRect, TakesItsCornersAndIncludesItsEdges) {
  // The last two numbers are the far corner, not a size: 11 - 1 is 10 and 7 - 2 is 5.
  const QnRect rect(1, 2, 11, 7);
  EXPECT_EQ(rect.Width(), 10);
  EXPECT_EQ(rect.Height(), 5);
  EXPECT_TRUE(rect.IsInside({11, 2}));
  EXPECT_FALSE(rect.IsInside({5, 7.01f}));
}

TEST(QnEngineMathHelper, ConvertsColoursBothWays) {
  // Hue is a share of the full turn, so 1 / 12 is 30 degrees. For (1, 0, 0.5) it would be -1 / 12
  // and is wrapped to 11 / 12. A value above 1 is kept, and grey gets hue and saturation 0.
  const std::pair<QnFloat3, QnFloat3> cases[] = {{{1, 0.5f, 0}, {1.0f / 12, 1, 1}},
                                                 {{0.25f, 0.5f, 0.375f}, {5.0f / 12, 0.5f, 0.5f}},
                                                 {{1, 0, 2}, {0.75f, 1, 2}},
                                                 {{1, 0, 0.5f}, {11.0f / 12, 1, 1}},
                                                 {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}}};
  for (const auto& [rgb, hsv] : cases) {
    EXPECT_LT((QnEngineMathHelper::ToHSV({rgb.X, rgb.Y, rgb.Z, 1}) - hsv).Magnitude(), 1e-5f) << rgb.ToString();
    const Engine::Color back = QnEngineMathHelper::ToRGB(hsv);
    EXPECT_LT((QnFloat3(back.r, back.g, back.b) - rgb).Magnitude(), 1e-5f) << rgb.ToString();
  }
}

}  // namespace
}  // namespace Quarn::Core
