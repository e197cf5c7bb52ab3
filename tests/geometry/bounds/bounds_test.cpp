/*
 * Checks axis-aligned boxes by hand-worked numbers: how they grow, when they meet, which face is
 * nearest to a point and where a ray crosses the outline. The later tests build on the same square
 * to push one moving box out of another, and to cross two segments. Boxes are given as centre and
 * half size unless a flag says otherwise, so two of these squares touch when their centres are 2
 * apart.
 */
#include <limits>

#include "geometry/bounds/qn_bounding_box.h"
#include "geometry/bounds/qn_math_collision_2d.h"
#include "geometry/near.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

using Testing::Near;
using Testing::Near2D;

// Reaches 1 to each side of its centre, so it is 2 wide.
QnBoundingBox2D Square(float x, float y) { return {{x, y}, {1, 1}}; }

TEST(QnBoundingBox, GrowsToHoldPointsAndBoxes) {
  auto box = QnBoundingBoxHelper::Encapsulate({QnFloat3::Zero, QnFloat3::One}, QnFloat3(3, 0, -5));
  // With `true` the two vectors are the least and greatest corners. The box so far runs from (-1,
  // -1, -5) to (3, 1, 1), and this one stretches it to (-1, -3, -5) and (3, 7, 1).
  box = QnBoundingBoxHelper::Encapsulate(box, QnBoundingBox({0, -3, 0}, {1, 7, 1}, true));
  EXPECT_TRUE(Near(box.Size(), {4, 10, 6}));
  EXPECT_TRUE(Near(box.Center(), {1, 2, -2}));
  EXPECT_TRUE(Near(box.Extents(), {2, 5, 3}));

  const auto flat = QnBoundingBox2DHelper::Encapsulate(Square(0, 0), Square(4, -2));
  EXPECT_TRUE(Near2D(flat.Center(), {2, -1}));
  EXPECT_TRUE(Near2D(flat.Extents(), {3, 2}));
}

TEST(QnBoundingBox, TouchingCountsAsIntersectingOnEverySide) {
  const QnBoundingBox cube(QnFloat3::Zero, QnFloat3::One);
  for (const QnFloat3 side :
       {QnFloat3::Left, QnFloat3::Right, QnFloat3::Up, QnFloat3::Down, QnFloat3::Forward, QnFloat3::Backward}) {
    for (const auto& [distance, meets] : {std::pair{2.0f, true}, {2.01f, false}}) {
      const QnFloat3 center = side * distance;
      EXPECT_EQ(cube.Intersects({center, QnFloat3::One}), meets);
      // Forward and Backward have no counterpart in the plane.
      if (side.Z != 0) continue;
      const auto other = Square(center.X, center.Y);
      EXPECT_EQ(Square(0, 0).Intersects(other), meets);
      EXPECT_EQ(QnBoundingBox2D::MinkowskiDifference(Square(0, 0), other).IsColliding(), meets);
    }
  }
}

TEST(QnBoundingBox2D, PushesAPointToTheNearestFaceAndBreaksTiesInOrder) {
  // Ties go left, right, up, down. The middle is 1 from every face and goes left; (0.5, 0.5) is
  // 0.5 from both the right and the top and goes right.
  const struct {
    QnFloat2 point, onFace, normal;
  } cases[] = {{{0, 0}, {-1, 0}, QnFloat2::Left},
               {{0.5f, 0.5f}, {1, 0.5f}, QnFloat2::Right},
               {{0.25f, 0.5f}, {0.25f, 1}, QnFloat2::Up},
               {{0.25f, -0.5f}, {0.25f, -1}, QnFloat2::Down}};
  for (const auto& [point, onFace, normal] : cases) {
    const auto result = Square(0, 0).ClosestPointOnBoundsToPoint(point);
    EXPECT_TRUE(Near2D(result.Value, onFace));
    EXPECT_TRUE(Near2D(result.Normal, normal));
  }
  EXPECT_TRUE(Near2D(QnBoundingBox2D({0, 0}, {5, 1}).ClosestPointOnBoundsToPoint({0, 0}).Normal, QnFloat2::Up));
}

TEST(QnBoundingBox2D, FindsWhereARayFirstCrossesItsOutline) {
  constexpr float Miss = std::numeric_limits<float>::infinity();
  // The fraction is the share of `delta` covered at the crossing: from -3 to the face at -1 is 2
  // of 8, or 0.25. A crossing at exactly 1 counts, and a ray from inside meets the face it leaves
  // by. A corner belongs to one face, top left to Left and bottom left to Down. A miss is
  // infinity, with Left as its normal.
  const struct {
    const char* name;
    QnFloat2 origin, delta;
    float fraction;
    QnFloat2 normal;
  } cases[] = {
      {"from the left", {-3, 0}, {8, 0}, 0.25f, QnFloat2::Left},
      {"from the right", {3, 0}, {-8, 0}, 0.25f, QnFloat2::Right},
      {"from above", {0, 3}, {0, -8}, 0.25f, QnFloat2::Up},
      {"from below", {0, -3}, {0, 2}, 1, QnFloat2::Down},
      {"from inside", {0, 0}, {2, 0}, 0.5f, QnFloat2::Right},
      {"top left corner", {-2, 2}, {2, -2}, 0.5f, QnFloat2::Left},
      {"bottom left corner", {-2, -2}, {2, 2}, 0.5f, QnFloat2::Down},
      {"along a face", {-0.5f, 1}, {1, 0}, Miss, QnFloat2::Left},
      {"too short", {0, 3}, {0, -1}, Miss, QnFloat2::Left},
      {"leading away", {0, 3}, {0, 9}, Miss, QnFloat2::Left},
  };
  for (const auto& [name, origin, delta, fraction, normal] : cases) {
    const auto result = Square(0, 0).GetRayIntersectionFraction(origin, delta);
    EXPECT_EQ(result.Value, fraction) << name;
    EXPECT_TRUE(Near2D(result.Normal, normal)) << name;
  }
}

TEST(QnMathCollision2D, ResolvesOneBoxAgainstAnotherWithoutAllocating) {
  enum Stretching { Neither, A, B };
  // Box B starts at the origin.
  const struct {
    const char* name;
    QnFloat2 start, deltaA, deltaB;
    Stretching stretching;
    // When false, the overlap is taken as given: IsOverlapped is true even for a box that stays at
    // -10.
    bool isChecked;
    // What to add to A's end position. A box sent from -10 by 16 ends at 6, and -8 brings it back
    // to -2, where it touches B's left face. Unstretched, only the end positions count, so the
    // same box passes through unnoticed.
    QnFloat2 move;
    bool isOverlapped;
  } cases[] = {
      {"would pass through", {-10, 0}, {16, 0}, {}, A, true, {-8, 0}, true},
      {"would pass through, unchecked", {-10, 0}, {16, 0}, {}, A, false, {}, true},
      {"both moving", {0, 6}, {0, -2}, {0, 6}, B, true, {0, 4}, true},
      {"passes by", {-10, 3}, {16, 0}, {}, A, true, {}, false},
      {"inside, going deeper", {-1.5f, 0}, {1, 0.25f}, {}, A, false, {-1.5f, 0}, true},
      {"inside, leaving", {-1.5f, 0}, {-1, 0}, {}, A, true, {}, false},
      {"sliding along", {0, 2}, {1, 0}, {}, A, true, {}, false},
      {"ends inside", {0, 9}, {0.25f, -7.5f}, {}, Neither, true, {0, 0.5f}, true},
      {"ends beyond", {-10, 0}, {16, 0}, {}, Neither, true, {}, false},
      {"no test at all", {-10, 0}, {}, {}, Neither, false, {}, true},
  };
  for (const auto& c : cases) {
    const QnFloat2 end = c.start + c.deltaA;
    // Read before the other expectations, so that nothing they allocate is counted.
    const Testing::AllocationCounter allocations;
    const auto info = QnMathCollision2D::ComputePenetration2D(
        Square(c.start.X, c.start.Y), Square(end.X, end.Y), c.deltaA, c.stretching == A, Square(0, 0),
        Square(c.deltaB.X, c.deltaB.Y), c.deltaB, c.stretching == B, c.isChecked);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(Near2D(info.MoveSize, c.move)) << c.name;
    EXPECT_EQ(info.IsOverlapped, c.isOverlapped) << c.name;
  }
}

// Counting one end only means that a line through the joint of two segments laid end to end
// crosses just one of them.
TEST(QnMathCollision2D, ASegmentIsCrossedAtItsEndButNotAtItsStart) {
  EXPECT_EQ(QnMathCollision2D::GetIntersectionFraction({0, 0}, {4, 0}, {1, 2}, {1, 0}), 0.25f);
  EXPECT_EQ(QnMathCollision2D::GetIntersectionFraction({0, 0}, {4, 0}, {1, 0}, {1, 2}), std::nullopt);
}

}  // namespace
}  // namespace Quarn::Core
