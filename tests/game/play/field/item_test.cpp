/*
 * Plays out what an item does on a running stage that holds one blue enemy with 60 HP. An item is
 * either applied through `Use`, which waits until it has taken effect, or dispatched as a bare
 * `UseItemEvent`, which leaves the moments before that open to inspection. The tests then read the
 * outcome from the pouch, the waiting shot or the enemy's HP, mostly after putting a shot on a
 * course that leads to the enemy.
 */
#include "game/play/enemies/enemy.h"
#include "game/play/field/field_test.h"
#include "game/play/items/use_item_event.h"
#include "game/play/shots/electrification.h"

namespace Kesto::Brackle {
namespace {

class ItemTest : public FieldTest {
 protected:
  void SetUp() override { Begin(R"({"template": "Enemies/Locators/Blue", "position": [0, 2]})"); }

  float EnemyHp() const { return State<EnemyState>()->Hp().Current; }
};

TEST_F(ItemTest, APowerUpIsBookedAtOnceAndGuardsTheSlingUntilItHasTakenEffect) {
  const auto pouch = State<ItemPouchState>();
  pouch->Get(ItemType::PowerUp)->SetCount(2);
  Context().Dispatch(UseItemEvent::Create(ItemType::PowerUp));
  EXPECT_EQ(pouch->Get(ItemType::PowerUp)->Count(), 1);
  EXPECT_TRUE(pouch->IsItemUsed());
  EXPECT_EQ(NextShot()->Damage().Value, 20);
  // The count falls at the dispatch, but the shot keeps its damage of 20 until the guard is
  // lifted. Reading the new damage before this wait would still find the old value.
  ASSERT_TRUE(RunUntil([&] { return !State<SlingStickState>()->IsShotGuarded(); }, 0.5));
  EXPECT_EQ(NextShot()->Damage().Value, 30);
  EXPECT_EQ(Shoot(1)->State()->UsedItemType(), ItemType::PowerUp);
  EXPECT_FALSE(pouch->IsItemUsed());
}

TEST_F(ItemTest, BombifySwapsTheNextShotInPlaceUntilItCanGetNoBetter) {
  const Vector3 muzzle = NextShot()->GetTransform().Position();
  for (const ShotType type : {ShotType::Bomb, ShotType::EnhancedBomb}) {
    // The handle has to be taken before `Use`: it turns false when its shot is destroyed, which
    // proves a replacement rather than a change to the same shot.
    const Handle<Shot> before = NextShot();
    Use(ItemType::Bombify);
    EXPECT_FALSE(before);
    EXPECT_EQ(NextShot()->ShotType(), type);
    EXPECT_EQ(NextShot()->GetTransform().Position(), muzzle);
    EXPECT_EQ(NextShot()->State()->UsedItemType(), ItemType::Bombify);
    EXPECT_TRUE(NextShot()->Owner().IsActive());
  }
  const Handle<Shot> best = NextShot();
  // No shot has been fired since the last use, so the flag is cleared by hand. The refused use
  // must then leave it cleared, and the item that `Use` gave must still be in the pouch, hence the
  // count of 1.
  State<ItemPouchState>()->SetIsItemUsed(false);
  Use(ItemType::Bombify);
  EXPECT_EQ(NextShot(), best);
  EXPECT_EQ(State<ItemPouchState>()->Get(ItemType::Bombify)->Count(), 1);
  EXPECT_FALSE(State<ItemPouchState>()->IsItemUsed());
}

TEST_F(ItemTest, AnAuraHitsOncePerPulseAndNotBeforeItsShotIsFired) {
  Use(ItemType::Electrify);
  const Vector3 muzzle = NextShot()->GetTransform().Position();
  // This is 1.2 beside the enemy, the same spot at which the fired shot later does its damage. A
  // full second here must cost no HP.
  NextShot()->GetTransform().SetPosition(Vector2(1.2f, 2));
  RunSeconds(1);
  EXPECT_EQ(EnemyHp(), 60);
  NextShot()->GetTransform().SetPosition(muzzle);

  const auto aura = Find<Electrification>();
  const Handle<Shot> shot = Shoot(1);
  // Waiting for the aura to go off first makes the loop start ahead of a whole pulse. One on and
  // one off then make one pulse, and each takes 20: 60, 40, 20.
  ASSERT_TRUE(RunUntil([&] { return !aura->Owner().IsActive(); }));
  for (const float hp : {40.0f, 20.0f}) {
    for (const bool isOn : {true, false}) {
      ASSERT_TRUE(RunUntil([&] {
        // The condition itself puts the shot back at each check, so that it stays beside the enemy
        // instead of flying away between pulses.
        shot->RigidBody()->SetPosition({1.2f, 2});
        shot->RigidBody()->SetVelocity({0, 1});
        return aura->Owner().IsActive() == isOn;
      }));
    }
    EXPECT_EQ(EnemyHp(), hp);
  }
}

TEST_F(ItemTest, ABounceShotKeepsItsSpeedAndHitsByIt) {
  Use(ItemType::BounceShot);
  const Handle<Shot> shot = Throw({3.5f, 0}, {12, 0});
  RunSeconds(0.15);
  EXPECT_NEAR(shot->Velocity().x, -12, 0.01);
  // The damage is the base of 20 plus the current speed, so about 32 at a speed of 12.
  EXPECT_FLOAT_EQ(shot->Damage().Value, 20 + glm::length(shot->Velocity()));
}

TEST_F(ItemTest, ABurnTicksEverySecondAndCanDefeat) {
  Use(ItemType::BurningShot);
  Throw({0, 0.5f}, {0, 10});
  RunSeconds(0.5);
  EXPECT_TRUE(Find<Enemy>()->Owner().Find("Body/Burning"));
  // The hit takes 20 of the 60 HP and the burn 10 a second after it. The half second run before
  // the loop places the readings between two ticks.
  for (const float hp : {40.0f, 30.0f, 20.0f, 10.0f, 0.0f}) {
    EXPECT_EQ(EnemyHp(), hp);
    RunSeconds(1);
  }
  EXPECT_TRUE(State<FieldState>()->AreAllEnemiesDefeated());
  EXPECT_FALSE(Find<Enemy>());
}

/// The fixture's teardown checks that nothing is logged or left behind.
class ItemTeardownTest : public ItemTest, public testing::WithParamInterface<std::tuple<ItemType, int>> {};

TEST_P(ItemTeardownTest, AStageMayGoWhileAnItemIsApplied) {
  const auto [item, frames] = GetParam();
  Context().Dispatch(UseItemEvent::Create(item));
  RunFrames(frames);
}

// Two items with nine frame counts make 18 cases. With 0 frames the stage goes right after the
// dispatch, before a frame has run.
INSTANTIATE_TEST_SUITE_P(Frames, ItemTeardownTest,
                         testing::Combine(testing::Values(ItemType::Bombify, ItemType::BounceShot),
                                          testing::Values(0, 2, 10, 19, 21, 23, 25, 27, 40)));

}  // namespace
}  // namespace Kesto::Brackle
