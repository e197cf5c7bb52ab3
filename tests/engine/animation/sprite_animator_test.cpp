/*
 * Runs one animator through looping, disabling and a state that ends, reading the shown frame from
 * the SpriteRenderer beside it. The expectations share one running clock, so changing one wait
 * shifts those after it.
 */
#include "engine/animation/sprite_animator.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

using SpriteAnimatorTest = Testing::EngineTest;

TEST_F(SpriteAnimatorTest, LoopsAStateAndReturnsToItAfterOneThatEnds) {
  for (const std::string name : {"a", "b", "ouch"}) WriteAsset(name + ".svg", R"(<svg width="8" height="8"/>)");
  auto& animator = Testing::Spawn<SpriteAnimator>(R"({"components": {"SpriteRenderer": {}, "SpriteAnimator": {
    "state": "Idle", "states": {"Idle": {"frames": ["a", "b"]},
                                "Hit": {"frames": ["ouch"], "duration": 0.2, "loop": false, "next": "Idle"}}}}})");
  const auto shownAfter = [&](double seconds) {
    RunSeconds(seconds);
    return animator.Owner().GetComponent<SpriteRenderer>()->GetSprite()->Name();
  };

  EXPECT_EQ(shownAfter(0.25), "a");
  animator.Play("Idle");
  animator.Play("Unknown");
  // Neither Play call disturbs the running state: 0.25 + 0.35 s have passed in Idle, enough for
  // its second frame.
  EXPECT_EQ(shownAfter(0.35), "b");
  animator.SetEnabled(false);
  EXPECT_EQ(shownAfter(0.5), "b");
  animator.SetEnabled(true);
  EXPECT_EQ(shownAfter(0.5), "a");

  animator.Play("Hit");
  EXPECT_EQ(shownAfter(0.1), "ouch");
  // 0.1 + 0.2 s exceed the 0.2 s of Hit, so its "next" has led back to Idle's first frame.
  EXPECT_EQ(shownAfter(0.2), "a");
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace Engine
