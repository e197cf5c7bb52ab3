/*
 * Checks a phase machine whose phases run asynchronous bodies, each ending in the id of the phase
 * to go to next. Tests register a body for Aim, enter it and often leave it early, then run frames
 * to see whether the body still has a say. With EndBody it is ended on leaving; by default it runs
 * on and can still change the phase. Its waits also end with the machine.
 */
#include "app/async/ks_async.h"
#include "engine/tasks/waits.h"
#include "game/core/game_core_test.h"
#include "game/core/phases/async_phase.h"
#include "support/log_capture.h"

namespace Kesto::Brackle {
namespace {

using enum AsyncPhase::OnLeaving;
using testing::ElementsAre;

const PhaseId Aim("Aim");
const PhaseId Result("Result");
const PhaseId Menu("Menu");

struct PhaseTest : GameCoreTest {
  PhaseTest() {
    Core::KsAsync::Initialize();
    machine.emplace(Context().WorkLifetime());
    // These bodies return the empty id, which leaves the machine where it is, so Result and Menu
    // are places to come to rest.
    for (const PhaseId& id : {Result, Menu}) AddAsyncPhase(*machine, id, [] { return FromResult(PhaseId::Empty); });
  }

  Task<PhaseId> ResultAfter(Task<> work) {
    co_await work;
    // The note shows that a body resumed after its wait, so an empty journal means that it was
    // ended there.
    journal.emplace_back("went on");
    co_return Result;
  }

  std::optional<PhaseStateMachine> machine;
};

TEST_F(PhaseTest, ABodyThatDoesNotWaitChangesThePhaseInsideTheCall) {
  EXPECT_TRUE(machine->CurrentPhaseId().IsEmpty());
  // An empty task counts as finished, so the body never suspends and Result is reached before
  // ChangePhase returns.
  AddAsyncPhase(*machine, Aim, [&] { return ResultAfter({}); }, EndBody);
  machine->ChangePhase(Aim);
  EXPECT_EQ(machine->CurrentPhaseId(), Result);
  EXPECT_THROW(machine->ChangePhase(PhaseId("Unknown")), KeyNotFoundError);
  EXPECT_THROW(AddAsyncPhase(*machine, Aim, [&] { return ResultAfter({}); }), ArgumentError);
}

TEST_F(PhaseTest, EachVisitHasATokenThatLeavingCancels) {
  std::vector<CancellationToken> tokens;
  AddAsyncPhase(*machine, Aim,
                [&](CancellationToken token) { return ResultAfter(Delay(100, tokens.emplace_back(token))); });
  machine->ChangePhase(Aim);
  machine->ChangePhase(Menu);
  // The delay of 100 would be long over, so staying in Menu shows that the cancelled visit ended
  // without a result.
  RunSeconds(0.2);
  EXPECT_EQ(machine->CurrentPhaseId(), Menu);

  machine->ChangePhase(Aim);
  ASSERT_EQ(tokens.size(), 2);
  EXPECT_TRUE(tokens[0].IsCancellationRequested());
  EXPECT_FALSE(tokens[1].IsCancellationRequested());
  RunSeconds(0.2);
  EXPECT_EQ(machine->CurrentPhaseId(), Result);
}

TEST_F(PhaseTest, ABodyThatIsLeftToRunStillChangesThePhase) {
  AddAsyncPhase(*machine, Aim, [&] { return ResultAfter(NextFrame()); });
  machine->ChangePhase(Aim);
  machine->ChangePhase(Menu);
  RunFrames();
  EXPECT_EQ(machine->CurrentPhaseId(), Result);
}

TEST_F(PhaseTest, ABodyThatIsEndedHasNoMoreEffectButItsAttachFinishes) {
  GameBehaviour& page = SceneObject::Create("Page").AddComponent<GameBehaviour>();
  AddAsyncPhase(*machine, Aim, [&] { return ResultAfter(Context().AttachAsync(page)); }, EndBody);
  machine->ChangePhase(Aim);
  machine->ChangePhase(Menu);
  RunFrames(5);
  EXPECT_EQ(machine->CurrentPhaseId(), Menu);
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_TRUE(page.InFrameCycle());
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
}

TEST_F(PhaseTest, TheNextPhaseOutlivesTheBodyThatLedToIt) {
  AddAsyncPhase(*machine, Aim, [&] { return ResultAfter(NextFrame()); }, EndBody);
  AddAsyncPhase(
      *machine, PhaseId::Activate,
      [&] {
        // Entering Aim ends this body while it is still running, so the Menu it returns is
        // ignored. Aim's own body must survive that and lead to Result a frame later.
        machine->ChangePhase(Aim);
        return FromResult(Menu);
      },
      EndBody);
  machine->ChangePhase(PhaseId::Activate);
  EXPECT_EQ(machine->CurrentPhaseId(), Aim);
  RunFrames();
  EXPECT_EQ(machine->CurrentPhaseId(), Result);
}

TEST_F(PhaseTest, AFailingBodyIsReportedAndItsPhaseStays) {
  Testing::LogCapture log;
  AddAsyncPhase(*machine, Aim, [&] { return ResultAfter(WaitUntil([]() -> bool { throw IoError("lost"); })); });
  machine->ChangePhase(Aim);
  RunFrames();
  EXPECT_EQ(machine->CurrentPhaseId(), Aim);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("lost")));
}

TEST_F(PhaseTest, BodiesEndWithTheirMachine) {
  for (const bool isDropped : {false, true}) {
    // The second round registers Aim again without an ArgumentError, so Dispose also forgets the
    // phases and leaves the machine usable.
    AddAsyncPhase(*machine, Aim, [&] { return ResultAfter(NextFrame()); });
    machine->ChangePhase(Aim);
    EXPECT_GT(Lifetime::PendingWaitCount(), 0);
    isDropped ? machine.reset() : machine->Dispose();
    EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
  }
  EXPECT_THAT(journal, testing::IsEmpty());
}

}  // namespace
}  // namespace Kesto::Brackle
