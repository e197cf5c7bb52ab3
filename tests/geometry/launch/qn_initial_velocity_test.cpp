/*
 * Checks four ways to work out a launch velocity between two points: from the flight time, the
 * angle, the height of the apex or the speed over the ground. Random launches are flown by `Fly`,
 * which applies the plain motion formula, and must arrive and still have the quantity they were
 * given. A table then fixes known results and the inputs for which the answer is a zero velocity.
 */
#include "geometry/launch/qn_initial_velocity.h"

#include <algorithm>
#include <numbers>

#include "geometry/near.h"
#include "support/allocation_counter.h"

namespace Quarn::Core::QnInitialVelocity {
namespace {

using Testing::Near;

// Negative, since it is added along Y, which points up.
constexpr float Gravity = -10;

float GroundLength(QnFloat3 vector) { return std::hypot(vector.X, vector.Z); }

/// Where the projectile is once it has covered as much ground as lies between the two points.
QnFloat3 Fly(QnFloat3 start, QnFloat3 target, QnFloat3 velocity) {
  // Needs some speed over the ground. With velocity (5, 10, 0) and a target 10 ahead the time is
  // 2, and the height 10 · 2 - 5 · 4 is 0 again.
  const float time = GroundLength(target - start) / GroundLength(velocity);
  return start + velocity * time + QnFloat3(0, 0.5f * Gravity * time * time, 0);
}

TEST(QnInitialVelocity, EverySolvedLaunchArrivesAndKeepsItsGiven) {
  constexpr float Tolerance = 2e-3f;
  Engine::RandomGenerator random(5);
  for (int round = 0; round < 500 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const QnFloat3 start = Testing::RandomPoint(random, 10), target = Testing::RandomPoint(random, 10);
    const float ground = GroundLength(target - start);

    const float time = random.Range(0.5f, 4.0f);
    const QnFloat3 byTime = CalcByTime(start, target, time, Gravity);
    EXPECT_TRUE(Near(Fly(start, target, byTime), target, Tolerance));
    EXPECT_NEAR(ground / GroundLength(byTime), time, Tolerance);

    constexpr float Degrees = 180 / std::numbers::pi_v<float>;
    const float sightLine = std::atan2(target.Y - start.Y, ground) * Degrees;
    // Gravity bends the path below its first direction, so the launch must be steeper than the
    // line of sight. For a level target this picks from 9 to 72 degrees.
    const float angle = std::lerp(sightLine, 90.0f, random.Range(0.1f, 0.8f));
    const QnFloat3 byAngle = CalcByAngle(start, target, angle, Gravity);
    EXPECT_TRUE(Near(Fly(start, target, byAngle), target, Tolerance));
    EXPECT_NEAR(std::atan2(byAngle.Y, GroundLength(byAngle)) * Degrees, angle, Tolerance);

    // The apex is a height in the world, not above the start. It must also be above 0: the table
    // below expects no launch for an apex of 0, though start and target lie lower.
    const float height = std::max({start.Y, target.Y, 0.0f}) + random.Range(0.1f, 5.0f);
    const QnFloat3 byHeight = CalcByHeight(start, target, height, Gravity);
    EXPECT_TRUE(Near(Fly(start, target, byHeight), target, Tolerance));
    EXPECT_NEAR(start.Y - byHeight.Y * byHeight.Y / (2 * Gravity), height, Tolerance);

    const float speed = random.Range(3.0f, 20.0f);
    const QnFloat3 bySpeed = CalcByXZVelocity(start, target, speed, Gravity);
    // The launch returns to the height of the start above or below the target, whose own height
    // has no part in it.
    EXPECT_TRUE(Near(Fly(start, target, bySpeed), {target.X, start.Y, target.Z}, Tolerance));
    EXPECT_NEAR(GroundLength(bySpeed), speed, Tolerance);
  }
}

TEST(QnInitialVelocity, GivesKnownLaunchesAndZeroWhereThereIsNone) {
  const QnFloat3 o, ahead(10, 0, 0), above(0, 5, 0), high(10, 20, 0), low(10, -20, 0), none;
  const Testing::AllocationCounter allocations;
  // For a level flight of 2 seconds the upward speed is 10 · 2 / 2 = 10. At 45 degrees a range of
  // 10 needs a speed of 10, so 7.07107 each way. (10, 20) is seen at about 63 degrees, so 45 can't
  // reach it.
  const struct {
    const char* name;
    QnFloat3 actual, expected;
  } cases[] = {
      {"ahead", CalcByTime(o, ahead, 2, Gravity), {5, 10, 0}},
      {"behind", CalcByTime(o, {-10, 0, 0}, 2, Gravity), {-5, 10, 0}},
      {"all but behind", CalcByTime(o, {-100, 0, 0.1f}, 2, Gravity), {-50, 10, 0.05f}},
      {"half a right angle", CalcByAngle(o, ahead, 45, Gravity), {7.07107f, 7.07107f, 0}},
      {"no time", CalcByTime(o, ahead, 0, Gravity), none},
      {"negative time", CalcByTime(o, ahead, -1, Gravity), none},
      {"straight above, by time", CalcByTime(o, above, 2, Gravity), none},
      {"straight above, by angle", CalcByAngle(o, above, 45, Gravity), none},
      {"aimed too low", CalcByAngle(o, high, 45, Gravity), none},
      {"aimed right at it", CalcByAngle(o, ahead, 0, Gravity), none},
      {"aimed straight up", CalcByAngle(o, ahead, 90, Gravity), none},
      {"aimed straight down", CalcByAngle(o, low, -90, Gravity), none},
      {"aimed backwards", CalcByAngle(o, low, 135, Gravity), none},
      {"apex at the ground", CalcByHeight({0, -5, 0}, low, 0, Gravity), none},
      {"apex below the target", CalcByHeight(o, high, 5, Gravity), none},
      {"apex without gravity", CalcByHeight(o, ahead, 5, 0), none},
      {"no speed", CalcByXZVelocity(o, ahead, 0, Gravity), none},
  };
  // The launches were worked out while the table was built, so the count covers them all and is
  // read before the comparisons.
  EXPECT_EQ(allocations.Count(), 0u);
  for (const auto& [name, actual, expected] : cases) EXPECT_TRUE(Near(actual, expected)) << name;
}

}  // namespace
}  // namespace Quarn::Core::QnInitialVelocity
