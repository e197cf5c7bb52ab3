/*
 * Checks the states that last for a stage, and the game's progress that outlasts them, along with
 * the medal arithmetic they share. Stages and enemies made by the fixture's helpers stay outside
 * the context until a test adds them, whereas the game's state and the clock are in it from the
 * start. A stage takes its number from the game when it is made, so the order of Initialize and
 * MakeStage matters.
 */
#include <climits>

#include "game/core/config/stage_config.h"
#include "game/core/storage/player_storage.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/stage/acceleration_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/store_test.h"
#include "game/core/store/targets/gimmick_states.h"

namespace Kesto::Brackle {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Ids of different kinds must not compare, so that mixing up a shot and an enemy fails to compile.
static_assert(!std::equality_comparable_with<ShotId, EnemyId>);

struct StageStatesTest : StoreTest {
  StateRef<StageState> MakeStage(float timeLimit) {
    return std::make_shared<StageState>(*game, time, timeLimit, config);
  }

  StateRef<EnemyState> MakeEnemy(EnemyType type, float hp) {
    return std::make_shared<EnemyState>(EnemyId::Create(), type, hp, time);
  }

  StateRef<InGameState> game = Context().EmplaceState<InGameState>();
  // Enemy type 0 is listed twice and type 1 has no amount, to show which entry counts and that a
  // missing amount is accepted.
  const StageConfig& config = ConfigOf<StageConfig>(R"({"stagePaths": ["A", "B"], "defeatedEnemyBonuses": [
    {"enemyType": 0, "medalAmount": 5}, {"enemyType": 0, "medalAmount": 7}, {"enemyType": 1}]})");
};

TEST(MedalAmount, IsCappedAndNeverWraps) {
  // The cap works at the top only, so -5 stays as it is. Three times 1,000,000,000 is beyond the
  // range of an int and must be capped before it can wrap, and INT_MIN stays put when one more is
  // taken away.
  for (const auto& [amount, value] : {std::pair{MedalAmount(12000), 9999},
                                      {MedalAmount(-5), -5},
                                      {MedalAmount(9000) + MedalAmount(2000), 9999},
                                      {MedalAmount(3) * MedalBonus{10}, 30},
                                      {MedalAmount(3) * MedalBonus{1'000'000'000}, 9999},
                                      {MedalAmount(INT_MIN) + MedalAmount(-1), INT_MIN}}) {
    EXPECT_EQ(amount.Value, value);
  }
  EXPECT_EQ(MedalAmount(1234).ToString(), "1,234");
}

TEST_F(StageStatesTest, StatesAreFoundByTheirRolesAndTheirObjectsIds) {
  const auto enemy = MakeEnemy(EnemyType::Red, 10);
  const GimmickId cageId = GimmickId::Create();
  Context().AddState(enemy);
  const auto cage = Context().EmplaceState<CageState>(cageId, Hp(5), time);
  Context().EmplaceState<BreakableGimmickState>(GimmickId::Create(), Hp(5), time);
  Context().EmplaceState<AccelerationState>();
  Context().EmplaceState<ItemPouchState>();

  EXPECT_EQ(Context().GetState<EnemyState>(enemy->EnemyId()), enemy);
  EXPECT_EQ(Context().GetState<IDamageTargetGimmickState>(cageId), cage);
  EXPECT_EQ(Context().GetStates<IDamageTargetState>().size(), 3);
  EXPECT_EQ(Context().GetStates<IDamageTargetGimmickState>().size(), 2);
  // The id belongs to a cage, so asking for it under another gimmick type must fail rather than
  // give the cage.
  EXPECT_THROW(Context().GetState<BreakableGimmickState>(cageId)->Hp(), MissingReferenceError);

  for (const auto& state : Context().GetStates<IInStageState>()) EXPECT_TRUE(Context().TryRemoveState(state->Id()));
  // Even the clock belongs to the stage and is removed with it; the game's own state is what
  // remains.
  EXPECT_THAT(Context().GetStates<State>(), ElementsAre(game));
}

TEST_F(StageStatesTest, TheGameGoesOnFromTheStoredProgress) {
  game->Initialize(FromJson<PlayerStorage>(R"({"medalAmount": 20000})"));
  EXPECT_EQ(game->StageNumber(), 1);
  EXPECT_EQ(game->MedalAmount().Value, 9999);
  const auto first = MakeStage(0);
  // Medals acquired before StartStage are dropped by it.
  first->AcquireMedal(MedalAmount(4));
  first->StartStage(*game);
  EXPECT_EQ(first->AcquiredMedals().Value, 0);

  game->Initialize(FromJson<PlayerStorage>(R"({"clearedStageNumber": 1})"));
  EXPECT_EQ(first->StageNumber(), 1) << "a stage's number does not move on with the game's";
  EXPECT_EQ(first->MedalAmountOnStart().Value, 9999);
  EXPECT_FALSE(first->IsLastStage());
  // One cleared stage makes the next number 2, which is the last because the configuration has two
  // paths.
  EXPECT_EQ(MakeStage(0)->StageNumber(), 2);
  EXPECT_TRUE(MakeStage(0)->IsLastStage());

  // The next number would be one past the largest int, so it stays at the limit instead of turning
  // negative.
  game->Initialize(FromJson<PlayerStorage>(R"({"clearedStageNumber": 2147483647})"));
  EXPECT_EQ(game->StageNumber(), INT_MAX);
}

TEST_F(StageStatesTest, OnlyAStartedTimerWithALimitRunsOut) {
  // A limit of 0 means no limit, not a timer that is already up.
  const auto untimed = MakeStage(0);
  const auto fromZero = MakeStage(60);
  const auto late = MakeStage(60);
  untimed->TimerStart();
  fromZero->TimerStart();
  AdvanceTo(10);
  EXPECT_EQ(fromZero->RemainSeconds(), 50);
  EXPECT_EQ(late->RemainSeconds(), 60);
  EXPECT_FALSE(late->IsTimerStarted());

  // This timer starts at 10, so at 61 it has used 51 of its 60 seconds and 9 remain. The one
  // started at 0 is a second over and reports 0, not -1.
  late->TimerStart();
  AdvanceTo(61);
  EXPECT_EQ(fromZero->RemainSeconds(), 0);
  EXPECT_TRUE(fromZero->IsTimeUp());
  EXPECT_EQ(late->RemainSeconds(), 9);
  EXPECT_FALSE(late->IsTimeUp());

  AdvanceTo(10000);
  EXPECT_EQ(untimed->RemainSeconds(), 6039);
  EXPECT_FALSE(untimed->IsTimeUp());
}

TEST_F(StageStatesTest, EachBonusReplacesTheLast) {
  const auto stage = MakeStage(0);
  stage->SetRemainShotBonusMedal(3, config.RemainShotMedalBonus());
  EXPECT_EQ(stage->RemainShotCount(), 3);
  EXPECT_EQ(stage->BonusMedals().Value, 30);

  const std::vector enemies{MakeEnemy(EnemyType::Green, 0), MakeEnemy(EnemyType::Green, 1),
                            MakeEnemy(EnemyType::Red, 1), MakeEnemy(EnemyType::Blue, 0)};
  // Enemies with no hit points left count as defeated. The first entry for type 0 gives 5; the
  // second entry's 7 is not added, nor are the 30 for shots or the result of the earlier call.
  stage->SetEnemyDefeatBonus(enemies, config);
  stage->SetEnemyDefeatBonus(enemies, config);
  EXPECT_EQ(stage->BonusMedals().Value, 5);
  EXPECT_THAT(stage->DefeatedEnemyCounts(),
              ElementsAre(Pair(EnemyType::Green, 1), Pair(EnemyType::Red, 0), Pair(EnemyType::Blue, 1)));
}

TEST_F(StageStatesTest, TimeIsFrozenUpToTheEndOfTheWindow) {
  FieldState field(time);
  // A new field's window ends at time 0 and includes that moment. Freezing for 2 at time 1
  // likewise still holds at 3.
  EXPECT_TRUE(field.IsFreezeTime());
  AdvanceTo(1);
  EXPECT_FALSE(field.IsFreezeTime());
  field.FreezeTime(2);
  AdvanceTo(3);
  EXPECT_TRUE(field.IsFreezeTime());
  AdvanceTo(3.25f);
  EXPECT_FALSE(field.IsFreezeTime());
}

TEST_F(StageStatesTest, AShakeIsTheChangeSinceTheLastUpdate) {
  AccelerationState acceleration;
  host.SetAcceleration({0, -1, 0});
  // This first update sets the reading that the next one is compared with: (2, -1, 1) less (0, -1,
  // 0) gives (2, 0, 1).
  acceleration.Update();
  host.SetAcceleration({2, -1, 1});
  acceleration.Update();
  EXPECT_EQ(acceleration.Diff(), Vector3(2, 0, 1));
}

}  // namespace
}  // namespace Kesto::Brackle
