/*
 * Checks how the sling stick, the magazine and the shots affect one another through their states.
 * The fixture holds one stick and one field, and AddShot hands both to the shots it makes, so a
 * pull or a guard on the stick decides what a shot may do, and a fired shot shows up in the field.
 * Time moves through AdvanceTo, which lets the tests stand exactly on a limit and then just past
 * it.
 */
#include "game/core/config/sling_level_config.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/shots/shot_state.h"
#include "game/core/store/store_test.h"

namespace Kesto::Brackle {
namespace {

struct ShotStatesTest : StoreTest {
  StateRef<ShotState> AddShot(ShotType type = ShotType::Bomb, bool isEnableInduce = true) {
    return Context().EmplaceState<ShotState>(time, stick, field, ShotId::Create(), type, 0.5f, isEnableInduce);
  }

  // The first call fixes the origin at y 500 and the second moves down from it, so a distance of
  // 100 gives a change of -100. Repeated pulls share that origin and need no EndDrag between them.
  void PullDown(float distance) {
    stick->Dragging({0, 500}, levels);
    stick->Dragging({0, 500 - distance}, levels);
  }

  StateRef<SlingStickState> stick = Context().EmplaceState<SlingStickState>();
  StateRef<FieldState> field = Context().EmplaceState<FieldState>(time);
  const SlingLevelConfig& levels = ConfigOf<SlingLevelConfig>(
      R"({"slingLevels": [{"level": 1, "minY": 50, "maxY": 150}, {"level": 2, "minY": 150, "maxY": 300}]})");
};

TEST_F(ShotStatesTest, APullSelectsTheFirstBandThatHoldsIt) {
  // A pull of 150 lies in both bands and takes level 1, the first listed. The outer limits 50 and
  // 300 are inclusive, and -1 means that no band holds the pull.
  for (const auto& [pull, level] :
       {std::pair{-100.f, -1}, {49.5f, -1}, {50.f, 1}, {150.f, 1}, {300.f, 2}, {300.5f, -1}}) {
    PullDown(pull);
    EXPECT_EQ(stick->SlingLevel().Level(), level) << "pull " << pull;
    EXPECT_EQ(stick->CanShoot(), level != -1) << "pull " << pull;
  }
}

TEST_F(ShotStatesTest, APullIsMeasuredFromWhereDraggingStarted) {
  stick->BeginDrag({0, 900}, levels);
  EXPECT_FALSE(stick->IsDragging());
  // The point given to BeginDrag is not the origin. The first Dragging call sets it to (10, 800),
  // so ending at (40, 600) gives (30, -200).
  stick->Dragging({10, 800}, levels);
  EXPECT_EQ(stick->DeltaY(), 0);
  stick->EndDrag({40, 600}, levels);
  EXPECT_EQ(stick->Delta(), Vector2(30, -200));
  EXPECT_EQ(stick->SlingLevel().Level(), 2);
  EXPECT_FALSE(stick->IsDragging());
}

TEST_F(ShotStatesTest, AGuardOutlastsACancelledDragButNotAShot) {
  // Guards of one name do not stack: disposing the later one frees the stick while the earlier one
  // is still undisposed.
  const DisposablePtr first = stick->GuardShot("item");
  const DisposablePtr second = stick->GuardShot("item");
  stick->CancelDrag();
  PullDown(100);
  EXPECT_FALSE(stick->CanShoot());
  second->Dispose();
  EXPECT_TRUE(stick->CanShoot());

  const DisposablePtr third = stick->GuardShot("item");
  // Disposing a guard twice must not lift a newer one taken under the same name.
  second->Dispose();
  EXPECT_TRUE(stick->IsShotGuarded());
  stick->Clear();
  EXPECT_FALSE(stick->IsShotGuarded());
  EXPECT_EQ(stick->SlingLevel(), SlingLevel::Invalid);
}

TEST_F(ShotStatesTest, TheMagazineIsNumberedWithoutGaps) {
  CannonState cannon(0);
  EXPECT_FALSE(cannon.TryDequeueShotId());
  EXPECT_THROW(cannon.PeekShotId(), OutOfRangeError);
  EXPECT_THROW(cannon.ReplacePeekId({}), OutOfRangeError);

  const auto fired = AddShot();
  const auto next = AddShot();
  const auto last = AddShot();
  // Two of these ids belong to no shot state. Once the head is replaced, numbering skips the other
  // unknown id, so last gets 2 although it is fourth in the queue.
  for (const ShotId id : {ShotId::Create(), next->ShotId(), ShotId::Create(), last->ShotId()})
    cannon.EnqueueToMagazine(id);
  cannon.ReplacePeekId(fired->ShotId());
  cannon.UpdateMagazineIndex(Context());
  EXPECT_EQ(last->MagazineIndex(), 2);

  cannon.Ready();
  EXPECT_EQ(cannon.TryDequeueShotId(), fired->ShotId());
  cannon.Fire(Context());
  EXPECT_TRUE(cannon.IsNextShot(next->ShotId()));
  EXPECT_EQ(next->MagazineIndex(), 0);
  EXPECT_EQ(last->MagazineIndex(), 1);
  EXPECT_FALSE(cannon.IsShotReady());
}

TEST_F(ShotStatesTest, APreviewStartsOncePerLevelWhileThePlayerMayShoot) {
  const auto shot = AddShot();
  EXPECT_FALSE(shot->CanStartSimulation());
  PullDown(100);
  EXPECT_TRUE(shot->CanStartSimulation());
  AdvanceTo(1);
  shot->Simulate(stick->SlingLevel());
  AdvanceTo(3);
  EXPECT_FALSE(shot->CanStartSimulation());
  EXPECT_EQ(shot->SimulatingDuration(), 2);

  // Level 2 has had no preview yet, so only the guard holds one back here.
  PullDown(200);
  const DisposablePtr guard = stick->GuardShot("item");
  EXPECT_FALSE(shot->CanStartSimulation());
  guard->Dispose();
  EXPECT_TRUE(shot->CanStartSimulation());
  shot->Fire();
  EXPECT_FALSE(shot->CanStartSimulation());
  EXPECT_EQ(shot->SimulatingDuration(), 0);
}

TEST_F(ShotStatesTest, AShotIsInTheFieldFromFiringToExpiry) {
  const auto shot = AddShot();
  AdvanceTo(10);
  // A lifetime counts from firing, so an unfired shot does not expire. Fired at 10 with a lifetime
  // of 5, the shot is still alive at 15 and expired at 15.25.
  EXPECT_FALSE(shot->IsExpired(5));
  shot->Fire();
  EXPECT_EQ(field->ShotCount(), 1);
  AdvanceTo(15);
  EXPECT_FALSE(shot->IsExpired(5));
  EXPECT_TRUE(shot->IsBlink(3));
  AdvanceTo(15.25f);
  EXPECT_TRUE(shot->IsExpired(5));
  shot->Expire();
  EXPECT_TRUE(field->AreAllShotsExpired());
  EXPECT_FALSE(shot->CanInduce());
}

TEST_F(ShotStatesTest, AStopCountsAfterItsGraceUnlessTheShotMovesAgain) {
  const auto shot = AddShot();
  // Stopped at 0 with a grace of 1, the shot counts as stopped from 1 on, so at 3 it has been
  // stopped for 2. Being stopped makes it blink even when the given limit is far off.
  shot->Stop(1);
  EXPECT_TRUE(shot->WillStop());
  EXPECT_FALSE(shot->IsBlink(100));
  EXPECT_EQ(shot->StoppingDuration(), 0);
  AdvanceTo(1);
  EXPECT_TRUE(shot->IsBlink(100));
  AdvanceTo(3);
  EXPECT_EQ(shot->StoppingDuration(), 2);
  shot->MoveAgain();
  EXPECT_FALSE(shot->WillStop());
  EXPECT_FALSE(shot->IsStopped());
}

TEST_F(ShotStatesTest, OnlyABombThatHasFlownForAWhileCanBeSetOffAndOnlyOnce) {
  const auto bomb = AddShot(ShotType::EnhancedBomb);
  const auto ball = AddShot(ShotType::Ball);
  const auto immune = AddShot(ShotType::Bomb, false);
  const auto waiting = AddShot();
  for (const auto& shot : {bomb, ball, immune}) shot->Fire();
  AdvanceTo(0.5f);
  EXPECT_FALSE(bomb->CanInduce());
  AdvanceTo(1);
  for (const auto& shot : {bomb, ball, immune, waiting}) EXPECT_EQ(shot->CanInduce(), shot == bomb);

  // Set off at 1 with a delay of 0.5, the bomb expires at exactly 1.5, however long its normal
  // lifetime is.
  bomb->InduceExplosion(0.5f);
  EXPECT_FALSE(bomb->CanInduce());
  EXPECT_TRUE(bomb->IsBlink(100));
  EXPECT_FALSE(bomb->IsExpired(100));
  AdvanceTo(1.5f);
  EXPECT_TRUE(bomb->IsExpired(100));
}

TEST_F(ShotStatesTest, EffectsAddUpAndTheFirstFireBurns) {
  const auto shot = AddShot();
  EXPECT_FALSE(shot->HasAnyShotEffect());
  EXPECT_FALSE(shot->BurningEmitter());
  shot->AddEffect(std::make_shared<PowerUpShotEffect>(DamageMultiplier{1.5f}));
  shot->AddEffect(std::make_shared<BurningShotEffect>(BurningEmitter{3, 1, {7}}));
  // Both burning effects stay in the list of item types, but the emitter comes from the one added
  // first, with a count of 3.
  shot->AddEffect(std::make_shared<BurningShotEffect>(BurningEmitter{9, 1, {7}}));
  shot->AddEffect(std::make_shared<BounceUpShotEffect>(DamageMultiplier{2}));

  EXPECT_EQ(shot->GetAdditionalDamage({10}, {3, 4}).Value, 15);
  EXPECT_EQ(shot->BurningEmitter().value().DamageContinuationCount, 3);
  EXPECT_EQ(shot->GetAffectedItemTypes(),
            std::vector({ItemType::PowerUp, ItemType::BurningShot, ItemType::BurningShot, ItemType::BounceShot}));
  EXPECT_FALSE(shot->HasEffect(ItemType::Electrify));
  shot->AddEffect(std::make_shared<ElectrifyShotEffect>());
  EXPECT_TRUE(shot->HasEffect(ItemType::Electrify));
}

}  // namespace
}  // namespace Kesto::Brackle
