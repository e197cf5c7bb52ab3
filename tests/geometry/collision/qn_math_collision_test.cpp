/*
 * Checks closest points and penetration between segments, triangles, rectangles, spheres and
 * capsules. The closest-point formulas are compared with a slow numeric search that shares none of
 * their code: `Shape` describes every figure by one origin and two edges, `SearchDistance`
 * searches its parameters, and `ExpectClosest` judges the result. Random shapes cover the general
 * case and fixed ones the collapsed, parallel and borderline cases. The penetration tests then
 * compare points, direction and depth with numbers worked out by hand.
 */
#include "geometry/collision/qn_math_collision.h"

#include <algorithm>
#include <limits>

#include "geometry/collision/closest_points.h"
#include "geometry/near.h"
#include "support/allocation_counter.h"

namespace Quarn::Core::QnMathCollision {
namespace {

using Detail::ClosestPoints;
using Testing::Near;

/// The points origin + u·s + v·t for s and t from 0 to 1, or the half with s + t ≤ 1. Zero edges make it a segment or a
/// point.
struct Shape {
  QnFloat3 origin;
  QnFloat3 u;
  QnFloat3 v;
  bool isTriangle = false;

  // Needs two edges that are not parallel; for a segment or a point the cross product is zero and
  // gives no direction.
  QnFloat3 Normal() const { return QnFloat3::Cross(u, v).Normalized(); }
  // The plane's distance from the world origin along the normal, the same for every point of the
  // shape.
  float Depth() const { return QnFloat3::Dot(Normal(), origin); }
};

/// The least value of a convex function on [0, end], by golden-section search.
template <class Function>
double Minimum(double end, Function function) {
  // The square of this ratio is 1 minus the ratio, so after each cut one of the two inner points
  // falls where the new interval needs one, and a step costs a single call.
  constexpr double Ratio = 0.6180339887498949;
  double low = 0, high = end;
  double left = high - Ratio * high, right = Ratio * high;
  double atLeft = function(left), atRight = function(right);
  // Twenty cuts leave about 0.00007 of the interval. With an end of 0 the loop is skipped and the
  // value at 0 is returned.
  for (int step = 0; step < 20 && high > low; ++step) {
    if (atLeft < atRight) {
      // The old left point becomes the right one and its value moves along with it. The point must
      // be moved before the function is called for the new one.
      high = std::exchange(right, left);
      left = high - Ratio * (high - low);
      atRight = std::exchange(atLeft, function(left));
    } else {
      low = std::exchange(left, right);
      right = low + Ratio * (high - low);
      atLeft = std::exchange(atRight, function(right));
    }
  }
  return std::min(atLeft, atRight);
}

/// The distance between a segment and a shape, by searching over all their parameters.
double SearchDistance(QnFloat3 a0, QnFloat3 a1, const Shape& shape) {
  const QnFloat3 start = a0 - shape.origin, edge = a1 - a0, u = shape.u, v = shape.v;
  // The squared distance is convex in r, s and t together, so its minimum over the inner
  // parameters is convex in the outer one, and the searches can be nested. Each level makes 22
  // calls, about 10,600 in all. A zero edge or `u` cuts its level to two calls at 0.
  return std::sqrt(Minimum(edge.IsZero() ? 0 : 1, [&](double r) {
    return Minimum(u.IsZero() ? 0 : 1, [&](double s) {
      // In a triangle t may only use what s has left of 1.
      return Minimum(shape.isTriangle ? 1 - s : 1, [&](double t) {
        const double x = start.X + edge.X * r - u.X * s - v.X * t;
        const double y = start.Y + edge.Y * r - u.Y * s - v.Y * t;
        const double z = start.Z + edge.Z * r - u.Z * s - v.Z * t;
        return x * x + y * y + z * z;
      });
    });
  }));
}

void ExpectClosest(const ClosestPoints& found, QnFloat3 a0, QnFloat3 a1, const Shape& shape) {
  constexpr double Tolerance = 1e-3;
  // The points are checked for lying on their shapes, not against fixed values, because several
  // pairs can be equally near.
  EXPECT_NEAR(std::sqrt(found.SqrDistance), SearchDistance(a0, a1, shape), Tolerance);
  EXPECT_LT(SearchDistance(found.P0, found.P0, {a0, a1 - a0}), Tolerance) << "P0 is not on the first shape";
  EXPECT_LT(SearchDistance(found.P1, found.P1, shape), Tolerance) << "P1 is not on the second shape";
}

TEST(ClosestPoints, AgreeWithASearchOnRandomShapes) {
  // A fixed seed, so that a failing round comes up again in the next run.
  Engine::RandomGenerator random(11);
  int piercings = 0;
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const QnFloat3 a0 = Testing::RandomPoint(random, 2), a1 = Testing::RandomPoint(random, 2);
    const QnFloat3 t0 = Testing::RandomPoint(random, 2), t1 = Testing::RandomPoint(random, 2),
                   t2 = Testing::RandomPoint(random, 2);
    const Shape line{t0, t1 - t0};
    const Shape triangle{t0, t1 - t0, t2 - t0, true};
    // The normal crossed with `u` is at right angles to it and as long, so this edge makes a true
    // rectangle, with sides in a ratio from 0.5 to 1.5.
    const Shape wall{t0, line.u, QnFloat3::Cross(triangle.Normal(), line.u) * random.Range(0.5f, 1.5f)};

    // A point is passed to the check as a segment whose two ends are the same.
    ExpectClosest(Detail::ClosestPointPointVsLineSqr(a0, t0, t1), a0, a0, line);
    ExpectClosest(Detail::ClosestPointLineVsLineSqr(a0, a1, t0, t1), a0, a1, line);
    ExpectClosest(Detail::ClosestPointPointVsTriangleSqr(a0, t0, t1, t2), a0, a0, triangle);
    ExpectClosest(Detail::ClosestPointLineVsTriangleSqr(a0, a1, t0, t1, t2, triangle.Normal(), triangle.Depth()), a0,
                  a1, triangle);
    ExpectClosest(Detail::ClosestPointPointVsRectangleSqr(a0, t0, wall.u, wall.v), a0, a0, wall);
    const auto toWall = Detail::ClosestPointLineVsRectangleSqr(a0, a1, t0, wall.u, wall.v, wall.Normal(), wall.Depth());
    ExpectClosest(toWall, a0, a1, wall);
    // Exactly 0 only where the segment meets the wall. The count below makes sure that enough of
    // the 400 rounds reach this case.
    piercings += toWall.SqrDistance == 0;
  }
  EXPECT_GT(piercings, 20);
}

// A repeated corner or a zero edge leaves a segment or a point, and the answer must be the one for
// that remainder, not a division by zero.
TEST(ClosestPoints, TakeShapesThatHaveCollapsedAsWhatIsLeftOfThem) {
  const QnFloat3 a(1, 2, 3), b(-1, 1, 0), t0(0, 0, 0), t1(4, 0, 0), none;
  const Shape line{t0, t1};
  ExpectClosest(Detail::ClosestPointPointVsLineSqr(a, t1, t1), a, a, {t1});
  ExpectClosest(Detail::ClosestPointLineVsLineSqr(a, a, t1, t1), a, a, {t1});
  ExpectClosest(Detail::ClosestPointLineVsLineSqr(a, a, t0, t1), a, a, line);
  ExpectClosest(Detail::ClosestPointLineVsLineSqr(t0, t1, a, a), t0, t1, {a});
  ExpectClosest(Detail::ClosestPointPointVsTriangleSqr(a, t0, t0, t1), a, a, line);
  ExpectClosest(Detail::ClosestPointPointVsTriangleSqr(a, t0, t1, t0), a, a, line);
  ExpectClosest(Detail::ClosestPointPointVsTriangleSqr(a, t0, t1, t1), a, a, line);
  ExpectClosest(Detail::ClosestPointPointVsRectangleSqr(a, t0, t1, none), a, a, line);
  ExpectClosest(Detail::ClosestPointPointVsRectangleSqr(a, t0, none, none), a, a, {t0});
  // One zero edge leaves no normal either, so a zero normal and depth are passed along with it.
  ExpectClosest(Detail::ClosestPointLineVsRectangleSqr(a, b, t0, none, t1, none, 0), a, b, line);
}

TEST(ClosestPoints, OfParallelSegmentsAreTakenFromTheStartOfTheFirst) {
  // The first segment runs 1 above the second over its whole length, so every x from 1 to 3 is
  // equally near. The choice is fixed at the start, x = 1.
  const auto closest = Detail::ClosestPointLineVsLineSqr({1, 1, 0}, {3, 1, 0}, {0, 0, 0}, {4, 0, 0});
  EXPECT_TRUE(Near(closest.P0, {1, 1, 0}));
  EXPECT_TRUE(Near(closest.P1, {1, 0, 0}));
}

TEST(QnMathCollision, TheOutlineOfAShapeIsNotInsideIt) {
  // `t3` lies opposite `t0`, so the rectangle's corners are not listed in order round the outline.
  // (2, 2) is on the triangle's long side, where x + y = 4, and so outside the triangle but well
  // within the rectangle.
  const QnFloat3 t0(0, 0, 0), t1(4, 0, 0), t2(0, 4, 0), t3(4, 4, 0);
  const struct {
    QnFloat3 point;
    bool inTriangle, inRectangle;
  } cases[] = {{{1, 1, 0}, true, true},   {{3, 3, 0}, false, true},  {{2, 2, 0}, false, true},
               {{2, 0, 0}, false, false}, {{0, 0, 0}, false, false}, {{5, 1, 0}, false, false}};
  for (const auto& [point, inTriangle, inRectangle] : cases) {
    EXPECT_EQ(CheckInnerTriangle(point, t0, t1, t2), inTriangle) << point.X << ", " << point.Y;
    EXPECT_EQ(Detail::CheckInnerRectangle(point, t0, t1, t2, t3), inRectangle) << point.X << ", " << point.Y;
  }
}

/// Against the square from (0, 0, 1) to (4, 4, 1), with a radius of 1.
PenetrationInfo CapsuleVsWall(QnFloat3 a0, QnFloat3 a1) {
  // The 1 after the normal is the wall's depth, the product of the normal and the corner (0, 0,
  // 1). The last argument asks for the penetration depth.
  return ComputePenetrationCapsuleVsRectangle(a0, a1, 1, {0, 0, 1}, {4, 0, 0}, {0, 4, 0}, {0, 0, 1}, 1, true);
}

TEST(QnMathCollision, TheHeightAboveAShapeHasNoPartInBeingInsideIt) {
  const QnFloat3 t0(0, 0, 0);
  const QnFloat3 t1(4, 0, 0);
  const QnFloat3 t2(0, 4, 0);
  const QnFloat3 t3(4, 4, 0);
  for (const float height : {0.f, 1.f, -50.f}) {
    SCOPED_TRACE(height);
    EXPECT_TRUE(CheckInnerTriangle({1, 1, height}, t0, t1, t2));
    // The other winding turns the normal round, which must not change the answer.
    EXPECT_TRUE(CheckInnerTriangle({1, 1, height}, t0, t2, t1));
    EXPECT_FALSE(CheckInnerTriangle({3, 3, height}, t0, t1, t2));
    EXPECT_TRUE(Detail::CheckInnerRectangle({3, 3, height}, t0, t1, t2, t3));
    EXPECT_FALSE(Detail::CheckInnerRectangle({-1, 3, height}, t0, t1, t2, t3));
  }
}

TEST(QnMathCollision, ReportsPointsDirectionAndDepth) {
  // Stands as the distance when shapes meet and no depth was asked for. Being above 0 it counts as
  // overlapped, while the same touch with the depth asked gives 0 and does not.
  constexpr float Unknown = std::numeric_limits<float>::max();
  const QnFloat3 o, x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // The direction leads from the second shape to the first, and the depth is the sum of the radii
  // less the distance: centres 2 apart with radii 1 and 2 give 1. Where the distance is 0, as with
  // one centre or an axis through the wall, there is no direction and the depth is the whole sum.
  const struct {
    const char* name;
    PenetrationInfo actual, expected;
  } cases[] = {
      {"apart", ComputePenetrationSphereVsSphere(x * 4, 1, o, 2, true), {x * 4, o}},
      {"apart, no depth asked", ComputePenetrationSphereVsSphere(x * 4, 1, o, 2, false), {x * 4, o}},
      {"touching", ComputePenetrationSphereVsSphere(x * 3, 1, o, 2, true), {x * 3, o, x, 0}},
      {"touching, no depth asked", ComputePenetrationSphereVsSphere(x * 3, 1, o, 2, false), {x * 3, o, o, Unknown}},
      {"overlapping", ComputePenetrationSphereVsSphere(x * 2, 1, o, 2, true), {x * 2, o, x, 1}},
      {"inverse", InversePenetration(ComputePenetrationSphereVsSphere(o, 2, x * 2, 1, true)), {x * 2, o, x, 1}},
      {"one centre", ComputePenetrationSphereVsSphere(x, 1, x, 2, true), {x, x, o, 3}},
      {"sphere, capsule", ComputePenetrationSphereVsCapsule(x + y, 1, o, x * 4, 0.5f, true), {x + y, x, y, 0.5f}},
      {"capsules", ComputePenetrationCapsuleVsCapsule(x + z - y, x + z + y, 1, o, x * 4, 2, true), {x + z, x, z, 2}},
      {"sphere, rectangle", ComputePenetrationSphereVsRectangle(x * 5, 3, o, x * 4, y, true), {x * 5, x * 4, x, 2}},
      {"through a wall", CapsuleVsWall({1, 2, -4}, {3, 2, 6}), {{2, 2, 1}, {2, 2, 1}, o, 1}},
      {"through an edge", CapsuleVsWall({4, 2, -4}, {4, 2, 6}), {{4, 2, 1}, {4, 2, 1}, o, 1}},
      {"first end over a wall", CapsuleVsWall({2, 2, 1.25f}, {9, 2, 9}), {{2, 2, 1.25f}, {2, 2, 1}, z, 0.75f}},
      {"second end over a wall", CapsuleVsWall({9, 2, 9}, {2, 2, 1.25f}), {{2, 2, 1.25f}, {2, 2, 1}, z, 0.75f}},
  };
  for (const auto& [name, actual, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Near(actual.P0, expected.P0));
    EXPECT_TRUE(Near(actual.P1, expected.P1));
    EXPECT_TRUE(Near(actual.Direction, expected.Direction));
    EXPECT_FLOAT_EQ(actual.Distance, expected.Distance);
    EXPECT_EQ(actual.IsOverlapped(), expected.Distance > 0);
  }
}

TEST(QnMathCollision, AllocatesNothing) {
  const QnFloat3 o, x(4, 0, 0), y(0, 4, 0), a(5, 1, 2), b(-1, 1, 3);
  // Starts after the vectors are made. The radii of 9 make the first four pairs overlap, so their
  // depth is worked out too.
  const Testing::AllocationCounter allocations;
  ComputePenetrationSphereVsSphere(a, 9, b, 1, true);
  ComputePenetrationSphereVsCapsule(a, 9, o, x, 1, true);
  ComputePenetrationCapsuleVsCapsule(a, b, 9, o, x, 1, true);
  ComputePenetrationSphereVsRectangle(a, 9, o, x, y, true);
  CapsuleVsWall(a, b);
  Detail::ClosestPointPointVsTriangleSqr(a, o, x, y);
  Detail::ClosestPointLineVsTriangleSqr(a, b, o, x, y, {0, 0, 1}, 0);
  EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Quarn::Core::QnMathCollision
