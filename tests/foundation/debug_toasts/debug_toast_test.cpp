/*
 * Checks how on-screen messages stack, expire and get cut, by running frames and reading the
 * laid-out contents back.
 */
#include "foundation/debug_toasts/debug_toast_draw_system.h"
#include "support/engine_test.h"

namespace Wexlor {
namespace {

class DebugToastTest : public Testing::EngineTest {
 protected:
  const DebugToastDrawSystem::Content& Toast(size_t index) const { return toasts.Contents()[index]; }

  DebugToastDrawSystem& toasts = Engine::SceneObject::Create("Toasts").AddComponent<DebugToastDrawSystem>();
};

TEST_F(DebugToastTest, StackAndSlideIntoAFreedPlace) {
  // "brief" lasts zero seconds, so it is shown in the first frame and gone in the second.
  for (const auto& [text, seconds] : {std::pair{"first", 9.0f}, {"brief", 0}, {"last", 9}}) {
    toasts.EnqueueMessage({text, seconds});
  }
  RunFrames();
  const float middle = Toast(1).Rect.position.y;
  const float bottom = Toast(2).Rect.position.y;
  EXPECT_EQ(Toast(0).Rect.position, Engine::Vector2(0, 10));
  EXPECT_EQ(middle, Toast(0).Rect.Max().y + 3);

  RunFrames();
  ASSERT_EQ(toasts.Contents().size(), 2u);
  // The last toast slides up at 200 units a second, about 3.33 in one frame at 60 frames a second,
  // and stops exactly at the freed place.
  EXPECT_NEAR(Toast(1).Rect.position.y, bottom - 200.0f / 60, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(Toast(1).Rect.position.y, middle);
}

TEST_F(DebugToastTest, AreCutBetweenCharactersOnceTooLong) {
  // In UTF-8 "é" takes two bytes, so this text has 8175 bytes and is shown whole; another "é"
  // makes 8177 and is dropped as a whole character.
  const std::string longest = std::string(8173, 'x') + "é";
  toasts.EnqueueMessage({longest, 1});
  toasts.EnqueueMessage({longest + "é", 1});
  RunFrames();
  EXPECT_EQ(Toast(0).Text, longest);
  EXPECT_EQ(Toast(1).Text, longest + "!!! truncated !!!");
}

}  // namespace
}  // namespace Wexlor
