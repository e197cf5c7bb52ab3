/*
 * Drives the in-game HUD through one stage and checks what the player would see: readouts, the
 * time warning, cut-ins, the freeze gauge and the retire dialog. Each test calls Play, changes the
 * states or touches the screen, and reads labels and visibility back by path. Two kinds of time
 * matter: RunSeconds lets animations run while the game clock stands still, and Pass moves that
 * clock, on which the countdown and the bonus count-up depend.
 */
#include "game/play/hud/in_game_ui.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/core/config/stage_config.h"
#include "game/play/hud/hud_test.h"
#include "support/allocation_counter.h"

namespace Kesto::Brackle {
namespace {

class InGameUITest : public HudTest {
 protected:
  // The states must exist and the stage must run before the HUD opens over them. Waiting for the
  // start animation means that a test begins with the start cut-in already gone.
  void Play(float timeLimit = 0, int stageNumber = 2) {
    PrepareStage(timeLimit, stageNumber);
    StartStage();
    hud = Open<InGameUI>("Ui/Hud");
    hud->DeactivateAnimations();
    Finish(hud->PlayStageStartAnimation());
  }

  Handle<InGameUI> hud;
};

TEST_F(InGameUITest, ReadoutsFollowTheStatesAndASteadyFrameAllocatesNothing) {
  Play();
  EXPECT_EQ(Label("Safe/Header/Plaque/Shots/Count"), "07");
  EXPECT_EQ(Label("Safe/Header/Stage/Number"), "2");
  EXPECT_EQ(Label("Safe/Header/Medals/Amount"), "1,200");
  for (const char* hidden :
       {"Safe/Header/Plaque/Timer", "Safe/Header/TimeFreeze", "Alert", "CutIns/Start", "TouchOverlay"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }

  cannon->TryDequeueShotId();
  // 1,200 and 9,000 make 10,200, but the readout stops at 9,999.
  stage->AcquireMedal(MedalAmount(9000));
  RunFrames(2);
  EXPECT_EQ(Label("Safe/Header/Plaque/Shots/Count"), "06");
  EXPECT_EQ(Label("Safe/Header/Medals/Amount"), "9,999");

  const uint32_t structure = At(".").StructureVersion();
  // Counting starts only here, after two frames have taken up the changes above, so the ten frames
  // measured have nothing new to show.
  const Testing::AllocationCounter allocations;
  RunFrames(10);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(At(".").StructureVersion(), structure);
}

TEST_F(InGameUITest, TheTimerRoundsUpAndWarnsOfItsLastTenSeconds) {
  Play(80);
  EXPECT_FALSE(IsShown("Safe/Header/Plaque/Shots"));
  // Part seconds round up: 75.25 becomes 76, shown as 01:16, and 59.125 becomes 60, shown as
  // 01:00. The warning is on at exactly 10 and off again at 0. The rows must run downwards, since
  // each step passes the difference from the time now left, first 80 - 75.25 = 4.75.
  for (auto [left, text, isAlert] : {std::tuple{75.25f, "01:16", false},
                                     {59.125f, "01:00", false},
                                     {10.f, "00:10", true},
                                     {0.5f, "00:01", true},
                                     {0.f, "00:00", false}}) {
    Pass(stage->RemainSeconds() - left);
    EXPECT_EQ(Label("Safe/Header/Plaque/Timer/Time"), text);
    EXPECT_EQ(IsShown("Alert"), isAlert) << text;
  }
}

TEST_F(InGameUITest, TheWarningEndsWithTheStage) {
  Play(80);
  // Five seconds left is inside the warning, and one more second does not use them up, so only the
  // end of the stage can have hidden it.
  Pass(stage->RemainSeconds() - 5);
  game->EndStage();
  Pass(1);
  EXPECT_FALSE(IsShown("Alert"));
}

TEST_F(InGameUITest, TheTutorialPlaysOnUntilATapAndItsHiding) {
  Play();
  Finish(hud->PlayTutorialShowAnimation());
  Finish(hud->PlayTutorialAnimation());
  // The show and play steps finish with the clip about 35% through; the rest is left for the
  // hiding after the tap.
  EXPECT_NEAR(At("CutIns").GetComponent<ClipPlayer>()->NormalizedTime("tutorial"), 0.35f, 0.02f);

  const Task<> tap = hud->WaitTouchOverlay({});
  // Three seconds without a touch show that the wait has no short timeout of its own.
  RunSeconds(3);
  EXPECT_FALSE(tap.IsCompleted());
  // The touch lands where the retire button is, yet it must only end the wait: the last check
  // expects no retire dialog.
  Touch(At("Safe/Header/Retire"));
  EXPECT_TRUE(tap.IsCompleted());
  Finish(hud->PlayTutorialHideAnimation());
  EXPECT_FALSE(IsShown("TouchOverlay") || IsShown("CutIns/Tutorial") || IsShown("RetireDialog"));
}

TEST_F(InGameUITest, AClearCountsTheShotsLeftIntoTheMedals) {
  Play();
  // Five shots at 10 medals each add 50 in one second of game time. Halfway, 2.5 shots are left,
  // shown as 2, and 25 medals are added, shown as 1,225.
  stage->SetRemainShotBonusMedal(5, {10});
  const Task<> clear = hud->PlayStageClearAnimation();
  RunSeconds(2);
  EXPECT_FALSE(IsShown("CutIns/Clear/Bonus/Enemies"));
  for (auto [seconds, shots, medals] : {std::tuple{0.f, "5", "1,200"}, {0.5f, "2", "1,225"}, {0.5f, "0", "1,250"}}) {
    Pass(seconds);
    EXPECT_EQ(Label("CutIns/Clear/Bonus/Shots/Count"), shots);
    EXPECT_EQ(Label("CutIns/Clear/Bonus/Shots/Total/Amount"), medals);
    EXPECT_FALSE(clear.IsCompleted());
  }
  // The task is still open when the numbers reach their end, and completes on the next bit of game
  // time.
  Pass(0.1f);
  EXPECT_TRUE(clear.IsCompleted());
  EXPECT_TRUE(IsShown("CutIns/Tap"));
}

TEST_F(InGameUITest, TheLastClearOfATimedStageShowsItsOwnColoursAndNoTapCutIn) {
  Play(60, 3);
  const std::vector enemies{AddEnemy(EnemyType::Red), AddEnemy(EnemyType::Blue)};
  // The config lists a bonus for Red alone, but Blue was defeated too and still gets its place.
  // Green was not, and stays hidden.
  stage->SetEnemyDefeatBonus(enemies, *Context().GetConfig<StageConfig>());
  const Task<> clear = hud->PlayStageClearAnimation();
  RunSeconds(2);
  Pass(2);
  EXPECT_TRUE(clear.IsCompleted());
  EXPECT_TRUE(IsShown("CutIns/Clear/Bonus/Enemies/Enemies/Red") && IsShown("CutIns/Clear/Bonus/Enemies/Enemies/Blue"));
  for (const char* hidden : {"CutIns/Clear/Bonus/Enemies/Enemies/Green", "CutIns/Clear/Bonus/Shots", "CutIns/Tap"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
}

TEST_F(InGameUITest, DetachingCancelsACountUpAndLeavesNoBehaviourBehind) {
  Play(60);
  const Task<> timeUp = hud->PlayTimeUpAnimation();
  // The game clock does not move here, so the count-up is still unfinished when its behaviours are
  // detached.
  RunSeconds(2);
  for (const auto& behaviour : Context().GetBehaviours<IStageBehaviour>()) Forget(Context().DetachAsync(behaviour));
  EXPECT_THROW(Finish(timeUp), OperationCancelledError);
  EXPECT_THAT(Context().GetBehaviours<IGameBehaviour>(), testing::IsEmpty());
}

TEST_F(InGameUITest, TheFreezeReadoutDrainsOverItsWindowAndThenLeaves) {
  Play();
  // The freeze starts at 20 seconds instead of 0, so a gauge measured from the start of the stage
  // would fail.
  Pass(20);
  field->FreezeTime(10);
  // After 5.5 of 10 seconds, 4.5 are left: the text reads 5 and the gauge stands at 0.45. At
  // exactly 0 the readout is still there, and it leaves only once the clock goes past the end.
  for (auto [seconds, text, fill] : {std::tuple{0.f, "10", 1.f}, {5.5f, "5", 0.45f}, {4.5f, "0", 0.f}}) {
    Pass(seconds);
    EXPECT_TRUE(IsShown("Safe/Header/TimeFreeze"));
    EXPECT_EQ(Label("Safe/Header/TimeFreeze/Seconds"), text);
    EXPECT_NEAR(At("Safe/Header/TimeFreeze/Track/Gauge").GetComponent<Image>()->FillAmount(), fill, 1e-5);
  }
  Pass(0.1f);
  EXPECT_TRUE(RunUntil([&] { return !IsShown("Safe/Header/TimeFreeze"); }, 1));
}

TEST_F(InGameUITest, TheFreezeReadoutLeavesWithTheHeaderOnAClear) {
  Play();
  field->FreezeTime(10);
  Pass(0);
  RunSeconds(0.5);
  // Multiplies the alpha of every canvas group from the readout up to the root. A faded parent
  // leaves its children active, so IsShown alone cannot tell that nothing is drawn.
  const auto drawnAlpha = [this] {
    float alpha = 1;
    for (const SceneObject* object = &At("Safe/Header/TimeFreeze"); object; object = object->Parent().Get()) {
      if (const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
  };
  EXPECT_FLOAT_EQ(drawnAlpha(), 1);
  const Task<> clear = hud->PlayStageClearAnimation();
  RunSeconds(0.5);
  EXPECT_TRUE(IsShown("Safe/Header/TimeFreeze"));
  EXPECT_FLOAT_EQ(drawnAlpha(), 0);
}

TEST_F(InGameUITest, ARetireGetsThroughOnceAndOnlyWhileTheStageRuns) {
  Play();
  int retireCount = 0;
  hud->OnRetire().AddListener([&] { ++retireCount; });
  Touch(At("Safe/Header/Retire"));
  Touch(At("RetireDialog/Panel/Cancel"));
  EXPECT_FALSE(IsShown("RetireDialog"));

  Touch(At("Safe/Header/Retire"));
  // A second touch on the button while the dialog is up must not lead to a second retire.
  Touch(At("Safe/Header/Retire"));
  Touch(At("RetireDialog/Panel/Retire"));
  EXPECT_EQ(retireCount, 1);

  game->EndStage();
  Touch(At("RetireDialog/Panel/Retire"));
  EXPECT_EQ(retireCount, 1);
  // Hides what may still be open, so that a dialog seen at the end could only come from the last
  // touch.
  hud->HideAllDialog();
  RunSeconds(0.4);
  Touch(At("Safe/Header/Retire"));
  EXPECT_FALSE(IsShown("RetireDialog"));
}

}  // namespace
}  // namespace Kesto::Brackle
