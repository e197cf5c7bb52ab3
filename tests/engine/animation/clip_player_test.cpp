/*
 * Plays clips on spawned objects over simulated time and checks what the player writes to its
 * targets. Player() wraps a list of clips in JSON for an object with a child named Panel, so a
 * track can aim at the object itself or at one below it. Tests then start clips by name, let
 * frames pass where time matters, and read back positions, flags or the playing state.
 */
#include "engine/animation/clip_player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class ClipPlayerTest : public Testing::EngineTest {
 protected:
  static ClipPlayer& Player(std::string_view clips) {
    // Doubled braces are literal ones to fmt; the single pair takes the clips, which may be
    // several objects parted by commas.
    return Testing::Spawn<ClipPlayer>(fmt::format(
        R"({{"components": {{"ClipPlayer": {{"clips": [{}]}}}},
             "children": [{{"name": "Panel", "components": {{"CanvasGroup": {{}}}}}}]}})",
        clips));
  }

  static float X(const ClipPlayer& player) { return player.GetTransform().Position().x; }

  static constexpr std::string_view Slides = R"(
    {"name": "In", "tracks": [{"field": "position", "keys": [[0, [10, 0]], [1, [20, 0]]]}]},
    {"name": "Idle", "loop": true, "tracks": [{"field": "position", "keys": [[0, [0, 0]], [1, [-10, 0]]]}]})";
};

TEST_F(ClipPlayerTest, AppliesItsFirstValuesAtOnceAndLeavesItsLast) {
  ClipPlayer& player = Player(Slides);
  EXPECT_FALSE(player.Play("Unknown"));
  ASSERT_TRUE(player.Play("In"));
  EXPECT_EQ(X(player), 10);
  // 15 frames of 0.07 s reach 1.05 s and none lands on 1 s, so the end value 20 has to come from
  // the last key, not from a frame that happens to hit it.
  RunFrames(15, 0.07);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(X(player), 20);

  player.Play("In");
  RunSeconds(0.5);
  player.Stop();
  RunSeconds(0.25);
  EXPECT_NEAR(X(player), 15, 1e-3);
}

TEST_F(ClipPlayerTest, ThePlayingClipGoesOnAndAnotherReplacesIt) {
  ClipPlayer& player = Player(Slides);
  player.Play("In");
  RunSeconds(0.25);
  player.Play("In");
  RunSeconds(0.25);
  // Playing the clip that already plays does not restart it: 0.25 + 0.25 s gives 10 + 10 * 0.5 =
  // 15, where a restart would give 12.5.
  EXPECT_NEAR(X(player), 15, 1e-3);

  player.Play("Idle");
  RunSeconds(2.5);
  EXPECT_FALSE(player.IsPlaying("In"));
  // Normalized time counts whole loops too, while the position uses only the fraction: 2.5 lies
  // half way through the third round, at -5.
  EXPECT_NEAR(player.NormalizedTime("Idle"), 2.5, 1e-3);
  EXPECT_NEAR(X(player), -5, 1e-2);
}

TEST_F(ClipPlayerTest, EasesNumbersAndSwitchesFlagsOfObjectsBelow) {
  ClipPlayer& player = Player(R"({"name": "Fade", "tracks": [
    {"object": "Panel", "component": "CanvasGroup", "field": "alpha", "keys": [[0, 0], [1, 1, "In"]]},
    {"object": "Panel", "component": "CanvasGroup", "field": "blocksRaycasts", "keys": [[0, false], [0.75, true]]},
    {"object": "Panel", "field": "active", "keys": [[0, true], [1, false]]}]})");
  const auto group = player.Owner().GetComponentInChildren<CanvasGroup>();
  player.Play("Fade");
  RunSeconds(0.5);
  // The "In" easing of the second key is cubic: 0.5 * 0.5 * 0.5 = 0.125. The flag below does not
  // blend, but waits for its key at 0.75.
  EXPECT_NEAR(group->alpha, 0.125, 1e-3);
  EXPECT_FALSE(group->blocksRaycasts);
  RunSeconds(0.6);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FALSE(group->Owner().IsActive());

  player.Play("Fade");
  Destroy(group->Owner());
  RunSeconds(1.1);
  EXPECT_FALSE(player.IsPlaying()) << "a clip outlasts its targets";
}

TEST_F(ClipPlayerTest, AClipMayDeactivateItsOwnPlayer) {
  ClipPlayer& player =
      Player(R"({"name": "Hide", "tracks": [{"field": "active", "keys": [[0, true], [0.1, false]]}]})");
  player.Play("Hide");
  RunSeconds(0.2);
  EXPECT_FALSE(player.Owner().IsActive());
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, ATrackThatDoesNotFitIsReportedWithItsPlace) {
  for (const char* track : {R"("object": "Nobody", "field": "angle", "keys": [[0, 1]])",
                            R"("component": "Image", "field": "color", "keys": [[0, "#ffffff"]])",
                            R"("field": "nothing", "keys": [[0, 1]])", R"("field": "angle", "keys": [[0, "steep"]])",
                            R"("field": "active", "keys": [[0, 1]])"}) {
    ClipPlayer& player = Player(fmt::format(R"({{"name": "Bad", "tracks": [{{{}}}]}})", track));
    // Player() has already returned here, so the error comes from Play, where the tracks are
    // matched to their targets.
    EXPECT_THAT([&] { player.Play("Bad"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("/tracks/0")))
        << track;
  }
}

}  // namespace
}  // namespace Engine
