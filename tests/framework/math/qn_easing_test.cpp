/*
 * Tests the easing functions against a table of expected values, at their ends and for angles. A
 * share is the part of the way from start to end that a kind has covered at a given progress. The
 * enum value of a kind is also its index into the shares and into FTables, so their orders must
 * agree.
 */
#include "framework/math/qn_easing.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace Quarn::Core::QnEasing {
namespace {

TEST(QnEasing, EveryKindFollowsItsFormulaInAllThreeForms) {
  // Worked out in double precision, in the order of the kinds.
  const struct {
    // 0.2 lies in the first half of the in-out kinds, 0.55 and 0.96 in the second, so both
    // branches are met.
    float progress;
    double shares[TypeCount];
  } samples[] = {{0.2f, {0.20000, 0.20000, 0.04000, 0.36000, 0.08000, 0.00800, 0.48800,  0.03200, 0.00160, 0.59040,
                         0.01280, 0.00032, 0.67232, 0.00512, 0.04894, 0.30902, 0.09549,  0.00391, 0.75000, 0.00781,
                         0.02020, 0.60000, 0.04174, 0.06000, 0.30250, 0.11375, -0.04645, 0.70580, -0.09256}},
                 {0.55f, {0.55000, 0.55000, 0.30250, 0.79750, 0.59500, 0.16638, 0.90887,  0.63550, 0.09151, 0.95899,
                          0.67195, 0.05033, 0.98155, 0.70476, 0.35055, 0.76041, 0.57822,  0.04419, 0.97790, 0.75000,
                          0.16484, 0.89303, 0.71794, 0.18109, 0.75016, 0.53781, -0.06525, 1.09839, 0.74059}},
                 {0.96f, {0.96000, 0.96000, 0.92160, 0.99840, 0.99680, 0.88474, 0.99994, 0.99974, 0.84935, 1.00000,
                          0.99998, 0.81537, 1.00000, 1.00000, 0.93721, 0.99803, 0.99606, 0.75786, 0.99871, 0.99915,
                          0.72000, 0.99920, 0.99840, 0.98790, 0.98460, 0.99670, 0.82201, 1.00255, 1.00738}}};
  for (const auto& [progress, shares] : samples) {
    for (size_t kind = 0; kind < TypeCount; ++kind) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << progress);
      const auto type = static_cast<Type>(kind);
      // The three forms get different ends, so the same share gives different results: 0.04
      // becomes 10.08 here, 0.92 in the next check and 0.04 in the last.
      EXPECT_NEAR(Easing(10, 12, progress, type), 10 + 2 * shares[kind], 1e-4);
      EXPECT_NEAR(Easing(QnFloat2(0, 1), QnFloat2(0, -1), progress, type).Y, 1 - 2 * shares[kind], 1e-4);
      EXPECT_NEAR(Easing(QnFloat3::Zero, QnFloat3::One, progress, type).Z, shares[kind], 1e-4);
    }
  }
}

TEST(QnEasing, OnlyTheExponentialKindsMissTheirEnds) {
  for (size_t kind = 0; kind < TypeCount; ++kind) {
    const auto type = static_cast<Type>(kind);
    // A float, so that the divisions by 16 below are not done in integers.
    const float ofBoth = type == Type::EaseInOutExpo ? 1 : 0;
    // The curve starts at 2 to the power -10 instead of 0; over a range of 128 that is 2 / 16. The
    // in-out kind halves it to 1 / 16.
    EXPECT_NEAR(FTables[kind](0, 128, 0), (type == Type::EaseInExpo ? 2 : ofBoth) / 16, 1e-4) << kind;
    EXPECT_NEAR(FTables[kind](0, 128, 1), 128 - (type == Type::EaseOutExpo ? 2 : ofBoth) / 16, 1e-4) << kind;
  }
  EXPECT_THROW(Easing(0, 1, 0, static_cast<Type>(TypeCount)), Engine::OutOfRangeError);
}

TEST(QnEasing, ClerpGoesTheShortWayRoundForScalarsOnly) {
  // The short way from 350 to 10 is 20 upwards, and the result is not wrapped back to 0.
  EXPECT_EQ(Easing(350, 10, 0.5f, Type::Clerp), 360);
  EXPECT_EQ(Clerp(10, 350, 0.5f), 0);
  EXPECT_EQ(Clerp(0, 180, 0.5f), 90);
  // The vector form is plain interpolation: (350 + 10) / 2.
  EXPECT_EQ(Easing(QnFloat2(350, 0), QnFloat2(10, 0), 0.5f, Type::Clerp).X, 180);
}

}  // namespace
}  // namespace Quarn::Core::QnEasing
