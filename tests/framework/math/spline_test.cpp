/*
 * Tests the rounded spline, a Catmull-Rom spline and the Bezier weights. The rounded spline
 * collects nodes, and Generate then fills Positions with samples. An integer step is the number of
 * samples per segment, while a float step is a distance along the spline, so the type of the
 * literal decides what a test exercises.
 */
#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "framework/math/qn_math_interpolation.h"
#include "framework/math/qn_rounded_non_uniform_spline.h"
#include "framework/math/qn_spline.h"

namespace Quarn::Core {
namespace {

using Spline = QnRoundedNonUniformSpline;

// Keeps the type of the step, so that the matching constructor of the spline is chosen.
template <class Step>
Spline Through(Step step, std::initializer_list<QnFloat3> nodes) {
  Spline spline(step);
  for (const QnFloat3 node : nodes) spline.AddNode(node);
  return spline;
}

MATCHER_P(IsNear, expected, "") { return (arg - expected).Magnitude() < 1e-4f; }

TEST(RoundedSpline, TwoNodesArriveWithATangentThatPointsBack) {
  // The repeated last node is dropped, which leaves two.
  Spline spline = Through(4, {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(spline.GetNodeCount(), 2);
  // First means the node added last, and last the one added first.
  EXPECT_EQ(spline.GetFirstNode().X, 10);
  EXPECT_EQ(spline.GetLastNode().X, 0);
  // Halfway is 7.5 and not 5, because tangents that differ by 20 add 20 / 8 to the middle of a
  // cubic segment. Times outside 0 to 1 stay at the ends.
  for (const auto& [time, x] : {std::pair{-1.f, 0.f}, {0.5f, 7.5f}, {1.f, 10.f}, {2.f, 10.f}}) {
    EXPECT_EQ(spline.CalcPositionByTime(time).X, x);
    EXPECT_EQ(spline.CalcPositionByDistance(time * 10).X, x);
  }
  EXPECT_THROW(spline.GetNode(2), Engine::OutOfRangeError);
}

TEST(RoundedSpline, ACornerIsRoundedByItsNeighbours) {
  Spline spline = Through(4, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  EXPECT_EQ(spline.TotalDistance(), 7);
  spline.Generate();
  EXPECT_THAT(spline.Nodes()[0].Velocity, IsNear(QnFloat3(1.2f, -0.4f, 0)));
  EXPECT_THAT(spline.Nodes()[1].Velocity, IsNear(QnFloat3(1.8f, 2.4f, 0)));
  EXPECT_THAT(spline.Nodes()[2].Velocity, IsNear(QnFloat3(-0.3f, 1.1f, 0)));
  // Two segments of four steps and the starting point. Index 4 is therefore the corner and index 6
  // the middle of the second segment, at distance 3 + 2.
  ASSERT_EQ(spline.Positions().size(), 9);
  // The middle of the chord plus an eighth of the difference between the tangents: 1.5 + (1.2 -
  // 1.8) / 8 = 1.425, and (-0.4 - 2.4) / 8 = -0.35.
  EXPECT_THAT(spline.Positions()[2], IsNear(QnFloat3(1.425f, -0.35f, 0)));
  EXPECT_THAT(spline.Positions()[4], IsNear(spline.GetNode(1)));
  EXPECT_THAT(spline.Positions()[6], IsNear(spline.CalcPositionByDistance(5)));
  EXPECT_THAT(spline.Positions()[8], IsNear(spline.GetNode(2)));
}

TEST(RoundedSpline, TheLastStepByDistanceLandsOnTheEnd) {
  // The length is 10, so a step of 3 would end at 9; that last sample is moved to 10 instead. A
  // step longer than the whole spline leaves only the end.
  for (const auto& [step, distances] :
       {std::pair{3.f, std::vector{0.f, 3.f, 6.f, 10.f}}, {5.f, {0, 5, 10}}, {11.f, {10}}}) {
    Spline spline = Through(step, {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}});
    spline.Generate();
    ASSERT_EQ(spline.Positions().size(), distances.size()) << "step " << step;
    for (size_t i = 0; i < distances.size(); ++i) {
      EXPECT_THAT(spline.Positions()[i], IsNear(spline.CalcPositionByDistance(distances[i])));
    }
  }
}

TEST(RoundedSpline, RefusesStepsThatCannotAdvance) {
  for (const float step : {0.f, -1.f, NAN}) EXPECT_THROW(Spline{step}, Engine::ArgumentError);
  EXPECT_THROW(Spline{-1}, Engine::ArgumentError);
  // The step is positive, so it is refused for being too small against a length of 10.
  EXPECT_THROW(Through(1e-9f, {{0, 0, 0}, {10, 0, 0}}).Generate(), Engine::ArgumentError);
}

TEST(RoundedSpline, NodesThatCoincideGiveNumbers) {
  for (const int moved : {0, 1, 2}) {
    Spline spline = Through(3, {{0, 0, 0}, {1, 2, 0}, {4, 1, 0}, {5, 5, 0}});
    // AddNode drops a repeated node but SetNode does not, which gives a segment of length zero
    // that must not lead to a division by it.
    spline.SetNode(moved, spline.GetNode(moved + 1));
    spline.Generate();
    for (const QnFloat3 sample : spline.Positions()) EXPECT_TRUE(std::isfinite(sample.Magnitude())) << moved;
  }
}

// After each round of edits a new spline is built from the same nodes and has to give the same
// samples. The total is compared exactly, so a running sum that gathers rounding errors would
// fail. The edits also hit empty splines and indices past the last node, which must do no harm.
TEST(RoundedSpline, SamplesDependOnTheNodesAloneWhateverTheEditsAndQueries) {
  std::mt19937 random(7);
  const auto somewhere = [&] { return QnFloat3(random() % 1000 / 9.f, random() % 1000 / 9.f, random() % 1000 / 9.f); };
  Spline edited(3);
  for (int round = 0; round < 1500; ++round) {
    for (int edits = random() % 3; edits >= 0; --edits) {
      const unsigned kind = random() % 12;
      if (kind < 4 && edited.GetNodeCount() < 10) edited.AddNode(somewhere());
      if (kind == 4 || kind == 5) edited.RemoveFirstNode();
      if (kind == 6 || kind == 7) edited.RemoveLastNode();
      if (kind == 8 || kind == 9) edited.SetNode(random() % 10, somewhere());
      if (kind >= 10) edited.CalcPositionByTime(0.5f);
    }
    edited.Generate();
    Spline fresh(3);
    for (const auto& node : edited.Nodes()) fresh.AddNode(node.Position);
    fresh.Generate();
    ASSERT_TRUE(std::ranges::equal(edited.Positions(), fresh.Positions())) << "round " << round;
    ASSERT_EQ(edited.TotalDistance(), fresh.TotalDistance()) << "round " << round;
  }
}

TEST(CatmullRomSpline, PassesThroughItsPointsAndRepeatsItsEnds) {
  QnSpline spline;
  EXPECT_EQ(spline.GetPoint(0.5f), Engine::Vector3(0));
  spline.AddPoint({1, 0, 0});
  EXPECT_EQ(spline.GetPoint(0.5f).x, 1);
  spline.AddPoints(std::vector<Engine::Vector3>{{3, 0, 0}, {11, 0, 0}});
  // With the ends repeated, the middle of the first segment is (-1 + 9 * 1 + 9 * 3 - 11) / 16 =
  // 1.5, and that of the second (-1 + 9 * 3 + 9 * 11 - 11) / 16 = 7.125.
  for (const auto& [time, x] : {std::pair{-1.f, 1.f}, {0.25f, 1.5f}, {0.5f, 3.f}, {0.75f, 7.125f}, {2.f, 11.f}}) {
    EXPECT_EQ(spline.GetPoint(time).x, x) << "at " << time;
  }
}

TEST(Interpolation, BezierWeightsPutTheControlPointThird) {
  // The weights are 0.75 * 0.75 for the start, 0.25 * 0.25 for the end and 2 * 0.25 * 0.75 for the
  // control point.
  EXPECT_EQ(QnMathInterpolation::BezierParameter(0.25f), QnFloat4(0.5625f, 0.0625f, 0.375f, 0));
}

}  // namespace
}  // namespace Quarn::Core
