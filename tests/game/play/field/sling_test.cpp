/*
 * Covers the way from a pull of the sling to a shot in flight, and what the cannon does with the
 * shots waiting behind it. `BeginTurn` starts an aiming turn, `Pull` and `Release` act as the
 * player, and the turn completes some time after a shot has left. A pull that fires nothing leaves
 * the turn open, so several tests pull again without starting another one. The last test counts
 * allocations while nothing but frames go by.
 */
#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/enemies/enemy.h"
#include "game/play/field/field_test.h"
#include "game/play/shots/shot_trajectory_simulator.h"
#include "game/play/sling/cannon.h"
#include "support/allocation_counter.h"

namespace Kesto::Brackle {
namespace {

class SlingTest : public FieldTest {
 protected:
  std::vector<Vector2> ShownDots() const {
    std::vector<Vector2> dots;
    // The preview's dots are found by name among its children. Inactive ones are skipped, so an
    // empty result means that no path is shown.
    for (const auto& child : NextShot()->Owner().Find("Preview")->Children()) {
      if (child->IsActive() && child->Name().starts_with("Dot")) dots.emplace_back(child->GetTransform().Position());
    }
    return dots;
  }

  // Looks up the id that stands in this slot now. The slots move up when a shot is fired, so the
  // same index may give another shot afterwards, while a handle taken earlier keeps following its
  // own.
  Handle<Shot> WaitingShot(int slot) const {
    return Find<Cannon>()->TryGetShot(State<CannonState>()->StandByShotIds().at(slot));
  }
};

TEST_F(SlingTest, AShortPullFiresNothingAndTheSameTurnTakesTheNext) {
  Begin();
  const Handle<Shot> shot = NextShot();
  BeginTurn();
  Pull(0);
  Release();
  EXPECT_FALSE(shot->State()->IsFired());

  // There is no second `BeginTurn`: the short pull has not used up the turn.
  Pull(12);
  Release();
  EXPECT_NEAR(shot->Velocity().x, 11.21f, 1e-4);
  EXPECT_EQ(State<CannonState>()->StandByShotIds().size(), 4u);
  RunSeconds(1.4);
  // The turn outlasts the shot's start, by more than 1.4 s and at most 1.6 s. Other tests wait 1.6
  // s between shots for this reason.
  EXPECT_FALSE(turn.IsCompleted());
  RunSeconds(0.2);
  EXPECT_TRUE(turn.IsCompleted());
}

TEST_F(SlingTest, ACancelledTurnDropsThePullAndFiresNothing) {
  Begin();
  BeginTurn();
  Pull(5);
  turnCancellation.Cancel();
  // A cancelled turn ends like a finished one, without an exception for its caller.
  EXPECT_NO_THROW(turn.GetResult());
  EXPECT_EQ(State<SlingStickState>()->SlingLevel(), SlingLevel::Invalid);
  Release();
  EXPECT_EQ(State<FieldState>()->ShotCount(), 0);
}

TEST_F(SlingTest, AGuardSwallowsAReleaseAndLeavesTheTouchOpen) {
  Begin();
  BeginTurn();
  Pull(5);
  // The guard lasts until it is disposed. The release under it is lost rather than kept for later,
  // so a new pull is needed to fire, still in the same turn.
  const DisposablePtr guard = State<SlingStickState>()->GuardShot("Test");
  Release();
  EXPECT_EQ(State<FieldState>()->ShotCount(), 0);
  guard->Dispose();
  Pull(5);
  Release();
  EXPECT_EQ(State<FieldState>()->ShotCount(), 1);
}

TEST_F(SlingTest, TheShotFliesThroughThePreviewsDotsWhichTouchNothing) {
  Begin(R"({"template": "Pickups/Medal", "position": [1.6, -0.1]},
           {"template": "Gimmicks/Meadow/Bar", "position": [3.4, 1.8], "angle": -30})");
  BeginTurn();
  Pull(9);
  // Gives the preview time to show its whole path. The medal lies on that path, so 0 medals here
  // and more than 0 after the flight set the preview apart from the real shot.
  RunSeconds(1.5);
  const std::vector<Vector2> dots = ShownDots();
  ASSERT_EQ(dots.size(), 20u);
  EXPECT_EQ(State<StageState>()->AcquiredMedals().Value, 0);
  EXPECT_EQ(Count<Vfx>(), 1u);

  const Handle<Shot> shot = NextShot();
  std::vector<Vector2> path{shot->RigidBody()->Position()};
  Release();
  // Each position is stored before the next frame runs, so the path holds the start and 85 moments
  // of the flight. A dot passes if one of them is within 0.02 of it.
  for (int frame = 0; frame < 85; ++frame, RunFrames()) path.push_back(shot->RigidBody()->Position());
  for (const Vector2& dot : dots) {
    EXPECT_TRUE(std::ranges::any_of(path, [&](Vector2 point) { return glm::distance(point, dot) < 0.02f; }))
        << dot.x << ", " << dot.y;
  }
  EXPECT_GT(State<StageState>()->AcquiredMedals().Value, 0);
  EXPECT_TRUE(ShownDots().empty());
  EXPECT_EQ(Count<Vfx>(), 0u);
}

TEST_F(SlingTest, TheMagazineMovesUpAndGrowsItsLastShownShotFromNothing) {
  Begin("", R"("ShotConfig": {"MagazineCapacity": 8})");
  // With a magazine of 8, slots 0 to 5 are shown and slot 6 is the first hidden one. Firing moves
  // this shot into slot 5, where it must appear at scale 0 and reach 1 by the end of the turn.
  const Handle<Shot> newcomer = WaitingShot(6);
  EXPECT_TRUE(WaitingShot(5)->Owner().IsActive());
  EXPECT_FALSE(newcomer->Owner().IsActive());

  Shoot(3);
  ASSERT_TRUE(RunUntil([&] { return newcomer->Owner().IsActive(); }));
  EXPECT_EQ(newcomer->GetTransform().LocalScale(), Vector3(0));
  ASSERT_TRUE(RunUntil([&] { return turn.IsCompleted(); }));
  EXPECT_EQ(newcomer->GetTransform().LocalScale(), Vector3(1));
  for (int slot = 0; slot <= 6; ++slot) {
    EXPECT_EQ(WaitingShot(slot)->Owner().IsActive(), slot <= 5) << slot;
    EXPECT_LT(glm::distance(WaitingShot(slot)->GetTransform().Position(), Find<Cannon>()->GetShotPosition(slot)), 1e-4);
  }
}

TEST_F(SlingTest, ATimedStageDrawsAShotForEachOneFired) {
  Begin("", R"("timeLimit": 60, "ShotConfig": {"MagazineCapacity": 2})");
  // Four shots from a magazine of two are possible only if it is refilled after each one.
  for (int round = 0; round < 4; ++round) EXPECT_TRUE(Shoot(6)->Owner().IsActive());
  EXPECT_EQ(State<CannonState>()->StandByShotIds().size(), 2u);
}

TEST_F(SlingTest, AimingAndFlightAllocateNothing) {
  Begin(R"({"template": "Enemies/Locators/Blue", "position": [2, 5], "overrides": {"To": {"position": [1, 0]}}},
           {"template": "Gimmicks/Spinner", "position": [2, 0]})");
  const auto allocationsIn = [&](int frames) {
    // The counter is made inside the lambda, so that it covers these frames alone. The waits
    // before each call leave time for what a pull or a shot sets up once.
    const Testing::AllocationCounter allocations;
    RunFrames(frames);
    return allocations.Count();
  };
  Use(ItemType::Electrify);
  BeginTurn();
  // Level 0 doesn't fire, so the release below leaves the turn open for the pull at level 1.
  Pull(0);
  RunSeconds(1);
  EXPECT_EQ(allocationsIn(30), 0u);
  Release();
  Pull(1);
  RunSeconds(1.5);
  EXPECT_EQ(allocationsIn(30), 0u);
  Release();
  RunSeconds(1.6);
  EXPECT_EQ(allocationsIn(30), 0u);
}

}  // namespace
}  // namespace Kesto::Brackle
