/*
 * Checks how a damage target takes blows and burns, using a single cage as the target. A blow may
 * carry a burning emitter, which sets the cage alight; the burn then acts as a damage source
 * itself and is fed back into the cage by BurnUntil.
 */
#include "game/core/store/store_test.h"
#include "game/core/store/targets/gimmick_states.h"

namespace Kesto::Brackle {
namespace {

struct Blow final : IDamageSource {
  explicit Blow(float amount, std::optional<Store::BurningEmitter> fire = std::nullopt) : amount(amount), fire(fire) {}

  Store::Damage Damage() const override { return {amount}; }
  float ExplosionForce() const override { return 0; }
  float ExplosionRadius() const override { return 0; }
  Vector2 Center() const override { return {}; }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return fire; }
  void Hit(float) override {}

  float amount;
  std::optional<Store::BurningEmitter> fire;
};

struct TargetStatesTest : StoreTest {
  /// Ticks the burn as a behaviour does, four times a second, and gives the times of the ticks.
  std::vector<float> BurnUntil(float end) {
    std::vector<float> ticks;
    while (time->Now() < end) {
      time->UpdateTime(0.25f);
      // The burn can still be read after its last tick, so the loop may run on to the end while
      // CanEmit refuses.
      const auto burn = cage.BurningState();
      if (!burn->CanEmit()) continue;
      // Hit tells the burn that it has ticked, which uses up one of its count and starts the next
      // interval.
      burn->Hit(0);
      cage.Damage(*burn);
      ticks.push_back(time->Now());
    }
    return ticks;
  }

  CageState cage{GimmickId::Create(), Hp(100), time};
};

TEST_F(TargetStatesTest, HitPointsStopAtZeroButEveryBlowIsNoted) {
  EXPECT_EQ(cage.DamagedAt(), -Never);
  cage.Damage(Blow(130));
  EXPECT_EQ(cage.Hp().Current, 0);
  EXPECT_EQ(cage.Hp().Max, 100);
  EXPECT_TRUE(cage.Hp().IsDefeated());
  AdvanceTo(2);
  // A blow without damage on a cage that is already defeated still moves the time of the last
  // blow.
  cage.Damage(Blow(0));
  EXPECT_EQ(cage.DamagedAt(), 2);
  EXPECT_FALSE(cage.IsBurning());
}

TEST_F(TargetStatesTest, ABurnTicksItsCountAndStartsAnewWhenLitAgain) {
  // An interval of 1 must be exceeded, so with steps of 0.25 the ticks come 1.25 apart. Lighting
  // the cage again at 3 drops the old burn's last tick and gives three new ones; five ticks of 10
  // leave 50 of 100.
  const Blow torch(0, BurningEmitter{3, 1, {10}});
  cage.Damage(torch);
  EXPECT_THAT(BurnUntil(3), testing::ElementsAre(1.25f, 2.5f));
  EXPECT_TRUE(cage.IsBurning());

  cage.Damage(torch);
  EXPECT_THAT(BurnUntil(10), testing::ElementsAre(4.25f, 5.5f, 6.75f));
  EXPECT_FALSE(cage.IsBurning());
  EXPECT_EQ(cage.Hp().Current, 50);
}

}  // namespace
}  // namespace Kesto::Brackle
