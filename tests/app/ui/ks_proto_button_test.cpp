#include "app/ui/ks_proto_button.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/ui/ui_test.h"
#include "app/util/ks_vibrator.h"
#include "engine/assets/assets.h"
#include "support/log_capture.h"

namespace Kesto::UI {
namespace {

class Buttons : public UiTest {
 protected:
  static inline const Vector2 Outside{10, 10};

  /// An inactive button in the middle of the screen, with a child "Tick".
  KsProtoButton& Make(const std::string& fields = "", const std::string& touchFields = "") {
    auto& button = *Place(R"({"name": "Buy", "active": false, "rect": {"size": 200}, "children": [{"name": "Tick"}],
      "components": {"KsProtoGraphicCast": {}, "Button": {}, "CanvasGroup": {}, "ClipPlayer": {},
        "KsProtoTouchBehaviour": {)" +
                          touchFields + R"(}, "KsProtoButton": {)" + fields + "}}}")
                        .GetComponent<KsProtoButton>();
    Trace(button.OnTouchDown(), "down");
    Trace(button.OnTouchUpInside(), "up");
    Trace(button.OnLongTouch(), "long");
    Trace(button.OnTouchCancelled(), "cancelled");
    return button;
  }

  KsProtoButton& Show(const std::string& fields = "", const std::string& touchFields = "") {
    KsProtoButton& button = Make(fields, touchFields);
    button.Owner().SetActive(true);
    RunFrames();
    return button;
  }

  void Press() {
    host.Press(Middle);
    RunFrames();
  }

  void Release() {
    host.Release(Middle);
    RunFrames();
  }

  /// Presses and releases within one frame, and gives what was raised.
  std::string Tap() {
    host.Press(Middle);
    Release();
    return TakeTrace();
  }
};

TEST_F(Buttons, ATapRaisesEachEventPlainAndThenWithTheButton) {
  KsProtoButton& button = Show();
  button.OnTouchDownButton().AddListener([this](KsProtoButton& sender) { Note(sender.ButtonName()); });
  Trace(button.OnTouchUpInsideButton(), "again");
  EXPECT_EQ(Tap(), "down Buy up again");

  Forget(button.PressAsync());
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "down Buy up again");
}

TEST_F(Buttons, ATouchThatEndsAnyOtherWayGivesNoUpAndFreesTheLock) {
  KsProtoButton& button = Show();
  const struct {
    const char* name;
    std::function<void()> interrupt;
    const char* trace;
  } cases[] = {
      {"left", [&] { host.Move(Outside); }, "down cancelled"},
      {"paused", [&] { host.Post(PauseEvent{true}); }, "down cancelled"},
      {"focus regained", [&] { host.Post(FocusEvent{true}); }, "down cancelled"},
      {"reset", [&] { button.ResetTouchState(); }, "down"},
      {"deactivated", [&] { button.Owner().SetActive(false); }, "down"},
  };
  for (const auto& [name, interrupt, trace] : cases) {
    Press();
    EXPECT_TRUE(KsUI::TouchLock()->IsTouchLocking()) << name;
    interrupt();
    RunFrames();
    EXPECT_FALSE(KsUI::TouchLock()->IsTouchLocking()) << name;
    Release();
    EXPECT_EQ(TakeTrace(), trace) << name;
  }
}

TEST_F(Buttons, AHeldPressGivesOneLongTouchOrRepeatsThemOnUnscaledTime) {
  Clock::SetScale(0);
  for (const auto& [touchFields, trace] : {std::pair{"", "long up"}, {R"("repeat": true)", "long long long up"}}) {
    KsProtoButton& button = Show("", touchFields);
    Press();
    RunFrames(7, 0.04);
    EXPECT_EQ(TakeTrace(), "down");
    RunFrames(5, 0.04);
    Release();
    EXPECT_EQ(TakeTrace(), trace);
    Destroy(button.Owner());
  }
}

TEST_F(Buttons, APressIsIgnoredUnderTheLockTheGuardOrAFreshReset) {
  KsProtoButton& button = Show();
  const auto lock = KsUI::TouchLock()->Get();
  Press();
  lock->Dispose();
  Release();
  EXPECT_EQ(TakeTrace(), "");

  const auto guard = Guard().Guard();
  EXPECT_EQ(Tap(), "");
  guard->Dispose();

  button.ResetTouchState();
  EXPECT_EQ(Tap(), "");
  EXPECT_EQ(Tap(), "down up");
}

TEST_F(Buttons, AHandlerThatThrowsDoesNotLockTheScreen) {
  KsProtoButton& button = Show();
  Testing::LogCapture log;
  for (Event<>* event : {&button.OnTouchDown(), &button.OnTouchUpInside()}) {
    Subscription failing = event->Subscribe([] { throw Error("broken"); });
    Tap();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    failing.Reset();
    EXPECT_EQ(Tap(), "down up");
  }
}

TEST_F(Buttons, AButtonDisabledBeforeItsCreationStartsDimmedAndDeaf) {
  KsProtoButton& button = Make(R"("disabledCanvasGroupAlpha": 0.25, "buttonSelectedObject": "Tick")");
  button.ChangeButtonEnabled(false);
  button.Owner().SetActive(true);
  EXPECT_FALSE(button.IsButtonEnabled());
  EXPECT_EQ(button.GetCanvasGroup()->alpha, 0.25f);
  EXPECT_FALSE(button.Owner().Find("Tick")->IsActive());
  EXPECT_EQ(Tap(), "");

  button.Owner().SetActive(false);
  button.ChangeButtonEnabled(true);
  EXPECT_EQ(button.GetCanvasGroup()->alpha, 1);
  button.Owner().SetActive(true);
  EXPECT_EQ(Tap(), "down up");
}

TEST_F(Buttons, EachChangePlaysItsClipAndAToggleKeepsItsLook) {
  std::string clips;
  for (const std::string look : {"init", "touchDown", "touchUpInside", "enabled", "disabled", "selected"}) {
    WriteFade(look, 0, 1);
    clips += fmt::format(R"("{0}Clip": "{0}", )", look);
  }
  KsProtoButton& button = Show(clips + R"("buttonType": "CancellableSelected")");
  const auto leave = [&] {
    host.Press(Middle);
    host.Release(Outside);
    RunFrames();
  };
  const struct {
    std::function<void()> step;
    const char* clip;
  } steps[] = {
      {[] {}, "enabled"},
      {[&] { Press(); }, "touchDown"},
      {[&] { Release(); }, "touchUpInside"},
      {leave, "init"},
      {[&] { button.ChangeButtonEnabled(false); }, "disabled"},
      {[&] { button.SetSwitch(true), button.ApplySelectedAnimation(); }, "disabled"},
      {[&] { button.ChangeButtonEnabled(true); }, "selected"},
      {[&] { Tap(); }, "touchUpInside"},
      {leave, "selected"},
      {[&] { button.SetSwitch(false), button.ApplySelectedAnimation(); }, "init"},
  };
  for (const auto& [step, clip] : steps) {
    step();
    EXPECT_TRUE(button.Animation()->IsPlaying(clip)) << clip;
  }
}

TEST_F(Buttons, ASelectedButtonIgnoresTouchesWhileItIsOn) {
  KsProtoButton& button = Show(R"("buttonType": "Selected")");
  EXPECT_EQ(Tap(), "down up");
  button.SetSwitch(true);
  EXPECT_EQ(Tap(), "");
}

TEST_F(Buttons, SoundsAndVibratesOnceThereIsSomethingToDoItWith) {
  Show(R"("touchDownSound": "Sounds/button_press", "touchUpVibrationSeconds": 0.05)");
  Tap();
  EXPECT_EQ(host.PlayedSoundCount(), 0);

  Place(R"({"tag": "MainCamera", "components": {"Camera": {}, "AudioSource": {}}})");
  const RecordingBridge& bridge = host.AddBridge(25);
  Core::KsVibrator::GetOrCreateInstance();
  Press();
  EXPECT_EQ(host.PlayedSoundCount(), 1);
  EXPECT_THAT(bridge.Calls().back(), testing::Not(testing::HasSubstr("vibrate(")));
  Release();
  EXPECT_EQ(host.PlayedSoundCount(), 1);
  EXPECT_THAT(bridge.Calls().back(), testing::EndsWith("vibrate(50L)"));
}

}  // namespace
}  // namespace Kesto::UI
