/*
 * Follows shots from their launch to their end: hits, bounces, explosions, running out of time and
 * the removal of the stage in between. Most tests use `Throw` to give the shot a known start and
 * velocity, wait with `RunUntil` for the event in question, and then read HP, velocity or the
 * number of live components. A shot's handle turns false when the shot ends, so tests that look at
 * it afterwards hold on to its state instead.
 */
#include "game/play/behaviours/blink.h"
#include "game/play/enemies/enemy.h"
#include "game/play/field/field_test.h"
#include "game/play/gimmicks/cage.h"
#include "game/play/hud/hp_viewer.h"
#include "game/play/shots/explosion.h"

namespace Kesto::Brackle {
namespace {

class ShotTest : public FieldTest {
 protected:
  // Builds the stage field for a lot with a single row, so that whatever the stage draws is this
  // shot. `Only("Bomb")` draws from `Shots/Bomb`; the result goes into the second argument of
  // `Begin`.
  static std::string Only(std::string_view shot) {
    return R"("ShotConfig": {"Probabilities": [{"Weight": 1, "Shot": "Shots/)" + std::string(shot) + R"("}]})";
  }

  float EnemyHp() const { return State<EnemyState>()->Hp().Current; }
};

constexpr const char* ToughEnemy = R"({"template": "Enemies/Locators/Blue", "position": [0, 2]})";

TEST_F(ShotTest, ABallDamagesStopsForAMomentAndBouncesOn) {
  Begin(ToughEnemy);
  const Handle<Shot> shot = Throw({0, 0.5f}, {0, 10});
  EXPECT_FALSE(Find<HpViewer>()->Owner().IsActive());
  ASSERT_TRUE(RunUntil([&] { return EnemyHp() < 60; }));
  // In the frame of the hit the body stands still. The bounce shows up only after the pause, which
  // is why the speed is read again 0.4 s later.
  EXPECT_EQ(shot->RigidBody()->Velocity(), Vector2(0));
  EXPECT_TRUE(Find<HpViewer>()->Owner().IsActive());
  RunSeconds(0.4);
  EXPECT_EQ(EnemyHp(), 40);
  EXPECT_LT(shot->RigidBody()->Velocity().y, -6);
  // The bar's width follows the HP: 40 of 60 leaves two thirds, which is 52 of a full width of 78.
  EXPECT_FLOAT_EQ(Find<HpViewer>()->Owner().Find("Bar")->GetComponent<RectTransform>()->SizeDelta().x, 52);
}

/// Damage of a fixed amount, and nothing else.
struct Blow final : IDamageSource {
  float amount;

  explicit Blow(float amount) : amount(amount) {}
  Store::Damage Damage() const override { return {amount}; }
  float ExplosionForce() const override { return 0; }
  float ExplosionRadius() const override { return 0; }
  Vector2 Center() const override { return {}; }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return std::nullopt; }
  void Hit(float) override {}
};

TEST_F(ShotTest, AGaugeHitDuringItsMoveStillArrivesWhenThatMoveWasDueTo) {
  Begin(ToughEnemy);
  const auto bar = Find<HpViewer>()->Owner().Find("Bar")->GetComponent<RectTransform>();
  const float full = bar->SizeDelta().x;
  RunFrames(2);
  // The two blows take 36 of the 60 HP, so the gauge has to end at 24 / 60 = 0.4 of its width.
  State<EnemyState>()->Damage(Blow(24));
  RunSeconds(0.15);
  // This lands halfway through the gauge's first move. The gauge must still arrive about 0.3 s
  // after the first blow; a move started anew here would need until 0.45 s and fail the last
  // check.
  State<EnemyState>()->Damage(Blow(12));
  RunFrames();
  EXPECT_GT(bar->SizeDelta().x, full * 0.4f);
  // The template moves the gauge in 0.3 s.
  RunSeconds(0.17);
  EXPECT_FLOAT_EQ(bar->SizeDelta().x, full * 0.4f);
}

TEST_F(ShotTest, ABallEndsWithItsLastHit) {
  Begin(ToughEnemy);
  const Handle<Shot> shot = Throw({0, 3.4f}, {0, -3});
  // The state is fetched while the shot lives, because `shot` can't be dereferenced once the wait
  // below has succeeded.
  const auto state = shot->State();
  ASSERT_TRUE(RunUntil([&] { return !shot; }, 3));
  // Three hits of 20 use up the enemy's 60 HP, so the shot and the enemy end with the same hit.
  EXPECT_EQ(state->HitCount(), 3);
  EXPECT_TRUE(State<FieldState>()->AreAllShotsExpired());
  EXPECT_TRUE(State<FieldState>()->AreAllEnemiesDefeated());
  EXPECT_EQ(State<StageState>()->DefeatedEnemyIds().size(), 1u);
  // The stage counts the enemy as defeated before its object and its gauge have left, so they get
  // up to a second more.
  EXPECT_TRUE(RunUntil([&] { return !Find<Enemy>() && !Find<HpViewer>(); }, 1));
}

TEST_F(ShotTest, ABombDamagesOnceAndOnlyThroughItsExplosion) {
  Begin(ToughEnemy, Only("Bomb"));
  Throw({0, 0.5f}, {0, 10});
  ASSERT_TRUE(RunUntil([&] { return Count<Explosion>() == 1; }));
  // The explosion already exists and the HP is still full, so the contact itself did no damage.
  // The explosion then takes 40 in all, however many frames it lasts.
  EXPECT_EQ(EnemyHp(), 60);
  ASSERT_TRUE(RunUntil([&] { return Count<Explosion>() == 0; }, 1));
  EXPECT_EQ(EnemyHp(), 20);
}

TEST_F(ShotTest, AShotBlinksBeforeItsTimeAndAnEnhancedBombThenLeavesThePlainExplosion) {
  Begin("", Only("EnhancedBomb"));
  Shoot(2);
  // The shot is quiet at 3.1 s, blinks at 3.9 s and must have exploded by about 4.1 s.
  RunSeconds(3.1);
  EXPECT_EQ(Count<Blink>(), 0u);
  RunSeconds(0.8);
  EXPECT_EQ(Count<Blink>(), 1u);
  ASSERT_TRUE(RunUntil([&] { return Count<Explosion>() == 1; }, 0.2));
  // The name tells which template the explosion was made from.
  EXPECT_EQ(Find<Explosion>()->Owner().Name(), "Explosion");
}

TEST_F(ShotTest, AShotThatLiesStillEndsEarly) {
  Begin(R"({"components": {"BoxCollider": {"size": [3, 1]}}})");
  // The box is 1 high around the origin, so its top is at 0.5 and the ball starts just above it,
  // without speed. It must be gone within 1.2 s, long before a flying shot's time is up.
  const Handle<Shot> shot = Throw({0, 0.76f}, {0, 0});
  EXPECT_TRUE(RunUntil([&] { return !shot; }, 1.2));
}

TEST_F(ShotTest, SpeedIsCappedAndOnlyAStrongShakePushes) {
  Begin();
  const Handle<Shot> shot = Throw({-3, 0}, {20, 0});
  RunFrames();
  EXPECT_FLOAT_EQ(shot->Velocity().x, 16);
  // Sets the sideways speed to 0, so that any found later can come only from the shake. An
  // acceleration of 1.4 adds none, one of 3.4 adds 1.
  shot->RigidBody()->SetVelocity({0, 5});
  host.SetAcceleration({1.4f, 0, 0});
  RunFrames();
  EXPECT_EQ(shot->Velocity().x, 0);
  host.SetAcceleration({3.4f, 0, 0});
  RunFrames();
  EXPECT_FLOAT_EQ(shot->Velocity().x, 1);
}

TEST_F(ShotTest, AnExplosionSetsOffABombThatHasFlownLongEnough) {
  Begin(ToughEnemy, Only("Bomb"));
  const Handle<Shot> first = Shoot(1);
  Throw({0, 0.5f}, {0, 10});
  // The first bomb has been in flight since before the second was fired, so it is the one old
  // enough to be set off. It is moved close to the enemy, where the second is about to explode.
  first->RigidBody()->SetPosition({1.2f, 1});
  first->RigidBody()->SetVelocity({0, 1});
  const auto state = first->State();
  ASSERT_TRUE(RunUntil([&] { return state->IsInduced(); }, 0.3));
  EXPECT_TRUE(RunUntil([&] { return Count<Explosion>() == 2; }, 0.4));
}

TEST_F(ShotTest, ABrokenCageThrowsItsBombsAwayFromTheHit) {
  Begin(R"({"template": "Gimmicks/FullCage", "position": [0, 2]})");
  const Handle<Cage> cage = Find<Cage>();
  Throw({-2, 2}, {12, 0});
  ASSERT_TRUE(RunUntil([&] { return !cage->CanHit({}); }, 1));
  // The thrown ball counts too, next to the bombs that the cage has let go.
  EXPECT_EQ(State<FieldState>()->ShotCount(), 4);
  // The hit came from the left, so the bombs must leave to the right.
  for (const auto& bomb : cage->Shots()) EXPECT_GT(bomb->Velocity().x, 2);
  EXPECT_TRUE(RunUntil([&] { return State<FieldState>()->AreAllShotsExpired(); }));
  EXPECT_TRUE(cage->InFrameCycle());
}

/// The fixture's teardown checks that nothing is logged or left behind.
class TeardownTest : public ShotTest, public testing::WithParamInterface<int> {};

TEST_P(TeardownTest, AStageMayGoAtAnyMomentOfAChain) {
  // The pieces stand close around the cage, so that the burning bomb's explosion, the freed bombs
  // and the effects of both can overlap when the stage is removed.
  Begin(R"({"template": "Gimmicks/FullCage", "position": [0, 2]},
           {"template": "Gimmicks/Block", "position": [1.3, 2]},
           {"template": "Gimmicks/Bumper", "position": [0, 4]},
           {"template": "Pickups/Medal", "position": [-1.4, 2]},
           {"template": "Enemies/Locators/Green", "position": [-1, 3.2]},
           {"template": "Enemies/Locators/Blue", "position": [-1, 0.8]})",
        Only("Bomb"));
  Use(ItemType::BurningShot);
  Throw({-2, 2}, {12, 0});
  RunFrames(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Frames, TeardownTest, testing::Values(1, 3, 5, 6, 8, 11, 20, 40, 57, 59, 61, 63, 70, 78));

}  // namespace
}  // namespace Kesto::Brackle
