/*
 * Checks what shots meet on the field: enemies and their walk, bumpers, blocks, pickups, and the
 * freezer that halts them. Stages are built from templates, objects are found by name or
 * component, and the state is compared before and after a stretch of running time. Placements are
 * compared as whole matrices, so a turn or a change of scale counts as much as a move.
 */
#include "engine/scene/scenes.h"
#include "game/play/enemies/enemy.h"
#include "game/play/field/field_test.h"
#include "game/play/gimmicks/breakable_gimmick.h"
#include "game/play/items/pickups.h"

namespace Kesto::Brackle {
namespace {

class TargetTest : public FieldTest {
 protected:
  static Matrix4 PlacementOf(std::string_view name) { return Scenes::FindObject(name)->GetTransform().LocalToWorld(); }
};

TEST(Enemy, WalksVerticallyOnADiagonal) {
  // Equal parts, as in (1, 1), count as vertical, while (-1, 0.9) is sideways because its x part
  // is larger. No heading at all gives the idle motion.
  const std::pair<Vector2, const char*> cases[] = {{{0, 0}, "Idle"},
                                                   {{-1, -1}, "WalkDown"},
                                                   {{1, 1}, "WalkUp"},
                                                   {{-1, 0.9f}, "WalkLeft"},
                                                   {{1, -0.9f}, "WalkRight"}};
  for (const auto& [heading, motion] : cases) EXPECT_EQ(Enemy::GetMotionId(heading).Value(), motion);
}

TEST_F(TargetTest, EveryEnemyHasEveryMotionAndTurnsAtTheEndOfItsLeg) {
  Begin(R"({"template": "Enemies/Locators/Green", "overrides": {"To": {"position": [2, 0]}}},
           {"template": "Enemies/Locators/Red"}, {"template": "Enemies/Locators/Blue"})");
  for (const auto& enemy : Context().GetBehaviours<Enemy>()) {
    const auto animator = enemy->Owner().GetComponentInChildren<SpriteAnimator>();
    for (const auto& motion : Enemy::RequiredMotionStates)
      EXPECT_TRUE(animator->HasState(motion.Value())) << motion.Value();
  }
  const auto walker = Find<Enemy>()->Owner().GetComponentInChildren<SpriteAnimator>();
  // The leg of 2 units takes about 3 s, so the two readings at 2.9 s and 3.1 s lie on either side
  // of the turn.
  RunSeconds(2.9);
  EXPECT_EQ(walker->CurrentState(), "WalkRight");
  RunSeconds(0.2);
  EXPECT_EQ(walker->CurrentState(), "WalkLeft");
  EXPECT_NEAR(walker->GetTransform().Position().x, 2, 0.02);
}

TEST_F(TargetTest, TheFreezerStopsAllButThePusherAndALooseBodyGoesOnAsItWas) {
  Begin(R"({"template": "Gimmicks/Mover", "position": [0, 5]}, {"template": "Gimmicks/Spinner", "position": [2, 2]},
           {"template": "Gimmicks/Boulder", "position": [-2, 3]},
           {"template": "Enemies/Locators/Red", "overrides": {"To": {"position": [2, 0]}}})");
  // Lets the boulder pick up speed before the freeze; from rest, there would be nothing to resume.
  RunSeconds(0.3);
  const auto boulder = Scenes::FindObject("Boulder")->GetComponent<RigidBody>();
  const auto enemy = Find<Enemy>()->Owner().GetComponentInChildren<RigidBody>();
  const auto placements = [&] {
    return std::array{PlacementOf("Platform"), PlacementOf("Spinner"), PlacementOf("Boulder"),
                      enemy->GetTransform().LocalToWorld()};
  };
  Use(ItemType::TimeFreezer);
  RunFrames();
  // The speed of a fall from rest that gains 8 a second: after 0.5 s it would be -4. The boulder
  // must have about this speed again when the freeze ends, not 0 and not that of ten more seconds
  // of falling.
  const auto falling = -8 * State<TimeState>()->Now();
  RunFrames(2);
  const auto frozen = placements();
  const Matrix4 glint = PlacementOf("Glint");
  RunSeconds(9);
  // Nothing may have moved at all in 9 s, since the matrices are compared exactly. `Glint` is
  // exempt and must have gone on.
  EXPECT_EQ(placements(), frozen);
  EXPECT_NE(PlacementOf("Glint"), glint);

  // The freeze is still on after these 9 s and has to end within another 1.1 s.
  ASSERT_TRUE(RunUntil([&] { return !State<FieldState>()->IsFreezeTime(); }, 1.1));
  EXPECT_NEAR(boulder->Velocity().y, falling, 0.5);
  RunSeconds(0.2);
  for (size_t i = 0; i < frozen.size(); ++i) EXPECT_NE(placements()[i], frozen[i]) << i;
}

TEST_F(TargetTest, ABumperSendsAShotOffAtItsOwnSpeed) {
  Begin(R"({"template": "Gimmicks/Bumper"})");
  // One shot is slower than 8 and one faster, so the bumper has to set the speed: adding to it or
  // scaling it could not give 8 both times.
  for (const float speed : {3.0f, 15.0f}) {
    const Handle<Shot> shot = Throw({-1, 0}, {speed, 0});
    const auto animator = Scenes::FindObject("Bumper")->GetComponent<SpriteAnimator>();
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "hit"; }, 1));
    RunFrames();
    EXPECT_NEAR(glm::length(shot->RigidBody()->Velocity()), 8, 0.01) << speed;
  }
}

TEST_F(TargetTest, ABrokenBlockHidesAtOnceAndLeavesLater) {
  Begin(R"({"template": "Gimmicks/Block"})");
  const auto block = Find<BreakableGimmick>();
  Throw({-1.5f, 0}, {10, 0});
  ASSERT_TRUE(RunUntil([&] { return !block->CanHit({}); }, 1));
  EXPECT_FALSE(block->Owner().IsActive());
  // The block is inactive from the hit on, but its object stays for more than 0.5 s and is gone by
  // 0.7 s.
  RunSeconds(0.5);
  EXPECT_TRUE(block);
  RunSeconds(0.2);
  EXPECT_FALSE(block);
}

TEST_F(TargetTest, OnlyAFiredShotCollectsAndOnlyWhileTheStageIsPlayed) {
  Begin(R"({"template": "Pickups/Medal", "position": [-1.65, -5.68]},
           {"template": "Pickups/Bombify", "position": [0, 2]}, {"template": "Pickups/Medal", "position": [0, 5]})");
  Throw({0, 0}, {0, 10});
  // At a speed of 10 the shot gets to the item at y = 2 after about 0.2 s and to the medal at y =
  // 5 after about 0.5 s. The limit of 0.45 s makes sure that the stage ends before the medal is
  // reached.
  ASSERT_TRUE(RunUntil([&] { return Count<FieldItem>() == 0; }, 0.45));
  State<InGameState>()->EndStage();
  RunSeconds(1.5);
  EXPECT_EQ(State<ItemPouchState>()->Get(ItemType::Bombify)->Count(), 1);
  EXPECT_EQ(State<StageState>()->AcquiredMedals().Value, 0);
  // Both medals are left: no fired shot came to the lower one, and the upper one was reached too
  // late.
  EXPECT_EQ(Count<FieldMedal>(), 2u);
}

}  // namespace
}  // namespace Kesto::Brackle
