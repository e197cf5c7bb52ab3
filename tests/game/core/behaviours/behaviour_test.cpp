/*
 * Drives behaviours through their lifecycle frame by frame and compares the order of their steps
 * with a journal shared by all probes. An attach runs OnAttach, OnDidAttach, OnActivate and
 * OnDidActivate, after which the behaviour takes part in the input, update, render and physics
 * passes; a detach runs OnDeactivate and OnDidDeactivate and destroys it. Tests put tasks into a
 * probe's gates to delay a step or make it fail. The later tests cover batches, which hold these
 * steps back until they are activated, and the end of the context itself.
 */
#include <map>

#include "engine/tasks/waits.h"
#include "game/core/game_core_test.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace Kesto::Brackle {
namespace {

using enum GameBehaviourLifecyclePhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes its lifecycle steps, each of which waits for the task that the test has put under its name.
class Probe final : public GameBehaviour, public IAttachable<int, std::string> {
 public:
  // Belongs to the test. It must be set before the probe is attached, because each step writes
  // through it without a check.
  std::vector<std::string>* journal = nullptr;
  std::string name;
  std::map<std::string, Task<>> gates;
  std::function<void(const char* pass)> onPass = [](const char*) {};

  Task<> OnAttach(GameContext& context, int number, std::string text) override {
    // Noted before the plain attach runs, so the journal shows the values ahead of "attach".
    Note(std::to_string(number) + text);
    return OnAttach(context);
  }
  Task<> OnAttach(GameContext& context) override {
    co_await GameBehaviour::OnAttach(context);
    co_await Note("attach");
  }
  Task<> OnActivate(GameContext& context) override {
    // The note comes before the base call here, so a gate also delays the base activation. In
    // OnAttach and OnDeactivate the base call goes first.
    co_await Note("activate");
    co_await GameBehaviour::OnActivate(context);
  }
  Task<> OnDeactivate(GameContext& context) override {
    co_await GameBehaviour::OnDeactivate(context);
    co_await Note("deactivate");
  }
  void OnDidAttach(GameContext& context, bool isActive) override {
    GameBehaviour::OnDidAttach(context, isActive);
    Note("did-attach");
  }
  void OnDidActivate(GameContext& context) override {
    GameBehaviour::OnDidActivate(context);
    Note("did-activate");
  }
  void OnDidDeactivate(GameContext& context) override {
    GameBehaviour::OnDidDeactivate(context);
    Note("did-deactivate");
  }
  void OnInput(GameContext&) override { onPass("input"); }
  void OnUpdate(GameContext&) override { onPass("update"); }
  void OnRender(GameContext&) override { onPass("render"); }
  void OnPhysicsStep(GameContext&) override { onPass("physics"); }

 private:
  struct Gate : Task<> {};

  // The entry is written before anyone waits for the gate, so the journal shows when a step
  // starts, not when it ends. A step without a gate gets an empty task from the map, which holds
  // nothing up. Steps that return a task await the result; the void ones drop it.
  Gate Note(const std::string& step) {
    journal->push_back(name + " " + step);
    return {gates[step]};
  }
};

struct BehaviourTest : GameCoreTest {
  // Returns shared ownership, so a test can still inspect the probe after its scene object has
  // been destroyed.
  std::shared_ptr<Probe> AddProbe(std::string name, SceneObject& object) {
    Probe& probe = object.AddComponent<Probe>();
    probe.journal = &journal;
    probe.name = std::move(name);
    return Handle(probe).Share();
  }

  std::shared_ptr<Probe> MakeProbe(const std::string& name) { return AddProbe(name, SceneObject::Create(name)); }

  // An attach with no gates takes four frames to complete. The journal is cleared afterwards, so a
  // test sees only what follows.
  void Activate(std::initializer_list<std::shared_ptr<Probe>> probes) {
    for (const auto& probe : probes) Forget(Context().AttachAsync(*probe));
    RunFrames(4);
    journal.clear();
  }

  // Passes are silent unless a test asks for them. The callback keeps a reference to the probe,
  // which must therefore outlive it.
  void NotePasses(Probe& probe) {
    probe.onPass = [this, &probe](const char* pass) { journal.push_back(probe.name + " " + pass); };
  }

  std::vector<std::string> NextFrameJournal() {
    journal.clear();
    RunFrames();
    return TakeJournal();
  }

  static Task<> Failure() {
    throw InvalidOperationError("broken step");
    // Never reached, but it makes the function a coroutine, so the error is stored in the task
    // instead of being thrown at the caller.
    co_return;
  }
};

TEST_F(BehaviourTest, EachNotificationArrivesOnItsFrame) {
  const auto a = MakeProbe("a");
  NotePasses(*a);

  const Task<> attach = Context().AttachAsync(*a);
  // The first step runs inside the call itself, before any frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("a attach"));
  EXPECT_EQ(Context().GetBehaviour<Probe>().Get(), a.get());
  // The object stays inactive through the attach step and is switched on with did-attach.
  EXPECT_FALSE(a->Owner().IsActive());
  EXPECT_THAT(NextFrameJournal(), ElementsAre("a did-attach"));
  EXPECT_TRUE(a->Owner().IsActive());
  EXPECT_THAT(NextFrameJournal(), IsEmpty());
  // The probe joins too late for this frame's input and update, so render is its first pass. The
  // attach task completes one frame later.
  EXPECT_THAT(NextFrameJournal(), ElementsAre("a activate", "a did-activate", "a render"));
  EXPECT_FALSE(attach.IsCompleted());
  EXPECT_THAT(NextFrameJournal(), ElementsAre("a input", "a update", "a render"));
  EXPECT_TRUE(attach.IsCompleted());

  const Task<> detach = Context().DetachAsync(*a);
  EXPECT_THAT(TakeJournal(), ElementsAre("a deactivate"));
  // Lookups stop finding the probe as soon as its detach begins, one frame before it is destroyed.
  EXPECT_FALSE(Context().GetBehaviour<Probe>());
  EXPECT_THAT(NextFrameJournal(), ElementsAre("a did-deactivate"));
  EXPECT_FALSE(a->IsAlive());
  EXPECT_FALSE(detach.IsCompleted());
  RunFrames();
  EXPECT_TRUE(detach.IsCompleted());
}

TEST_F(BehaviourTest, OnlyTheFirstAttachDeliversItsValues) {
  const auto a = MakeProbe("a");
  Forget(Context().AttachAsync(*a, 1, "st"));
  // The probe is already attaching, so this call drops its values and just waits for the attach
  // under way.
  const Task<> second = Context().AttachAsync(Handle<Probe>(a), 2, "nd");
  RunFrames(3);
  EXPECT_FALSE(second.IsCompleted());
  RunFrames();
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_THAT(journal, ElementsAre("a 1st", "a attach", "a did-attach", "a activate", "a did-activate"));
}

TEST_F(BehaviourTest, OneUpdateDeliversDeactivatesThenAttachesThenActivates) {
  const auto leaving = MakeProbe("leaving");
  Activate({leaving});
  Forget(Context().AttachAsync(*MakeProbe("early")));
  // After two frames "early" is one frame short of its activation. With "late" attached and
  // "leaving" detached now, the next frame has all three kinds of notification to deliver.
  RunFrames(2);
  Forget(Context().AttachAsync(*MakeProbe("late")));
  leaving->Detach();
  EXPECT_THAT(NextFrameJournal(),
              ElementsAre("early activate", "leaving did-deactivate", "late did-attach", "early did-activate"));
}

TEST_F(BehaviourTest, HooksRunBeforeTheirPassWhichIsFixedWhenItStarts) {
  const auto a = MakeProbe("a");
  const auto b = MakeProbe("b");
  Activate({a, b});
  NotePasses(*b);
  Context().OnWillInput().AddListener([&](GameContext&) { journal.emplace_back("will-input"); });
  Context().OnWillPhysicsStep().AddListener([&](GameContext&) { journal.emplace_back("will-step"); });

  Context().OnPhysicsStep();
  EXPECT_THAT(TakeJournal(), ElementsAre("will-step", "b physics"));

  // Detaching b in the middle of the input pass runs its deactivate step at once. b still receives
  // this input, because the pass had fixed its list, but no update or render follows. This needs a
  // to come before b, hence the order of attachment.
  a->onPass = [&](std::string_view pass) {
    if (pass == "input") b->Detach();
  };
  EXPECT_THAT(NextFrameJournal(), ElementsAre("will-input", "b deactivate", "b input", "b did-deactivate"));
}

TEST_F(BehaviourTest, ADetachAtAnyMomentOfAnAttachEndsBothForGood) {
  // Three choices of slow step and four moments give twelve interruptions. "none" matches no step,
  // so nothing is slow in that round.
  for (const std::string slowStep : {"none", "attach", "activate"}) {
    for (int frames = 0; frames < 4; ++frames) {
      SCOPED_TRACE(slowStep + " is slow, detached after frames: " + std::to_string(frames));
      const auto a = MakeProbe("a");
      a->gates[slowStep] = Delay(200);
      const Task<> attach = Context().AttachAsync(*a);
      RunFrames(frames);
      const Task<> detach = a->DetachAsync();
      // Whatever ran up to the detach is dropped here, so the single entry expected below proves
      // that no attach or activate step comes late.
      journal.clear();
      RunSeconds(0.5);

      EXPECT_THAT(journal, ElementsAre("a did-deactivate"));
      EXPECT_EQ(a->LifecyclePhase(), Deactivated);
      EXPECT_FALSE(a->IsAlive());
      // An interrupted attach ends normally, so whoever awaits it goes on without an error.
      EXPECT_NO_THROW(attach.GetResult());
      EXPECT_NO_THROW(detach.GetResult());
      EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
    }
  }
}

TEST_F(BehaviourTest, DetachTakesEveryAttachedBehaviourOnAndBelowItsObject) {
  const auto parent = MakeProbe("parent");
  const auto sibling = AddProbe("sibling", parent->Owner());
  const auto child = AddProbe("child", SceneObject::Create("child", parent->GetTransform()));
  const auto bystander = MakeProbe("bystander");
  // The attach order differs from the detach order expected below, where the behaviour that was
  // asked to leave goes last.
  Activate({child, parent, sibling});
  // A behaviour that has been switched off must still be found and detached.
  child->SetActive(false);
  child->gates["deactivate"] = Delay(100);

  const Task<> detach = parent->DetachAsync();
  // Detaching something that was never attached completes without running a step and leaves the
  // object alive.
  const Task<> neverAttached = Context().DetachAsync(*bystander);
  EXPECT_THAT(TakeJournal(), ElementsAre("sibling deactivate", "child deactivate", "parent deactivate"));
  RunFrames(3);
  // The child's slow step holds up the detach of the whole group.
  EXPECT_FALSE(detach.IsCompleted());
  EXPECT_TRUE(neverAttached.IsCompleted());
  EXPECT_TRUE(bystander->IsAlive());

  ASSERT_TRUE(RunUntil([&] { return detach.IsCompleted(); }));
  EXPECT_EQ(child->LifecyclePhase(), Deactivated);
  // Asking again after the end is allowed and gives a task that is already complete.
  EXPECT_NO_THROW(parent->DetachAsync().GetResult());
}

TEST_F(BehaviourTest, ABehaviourDestroyedBehindTheContainersBackIsDetached) {
  const auto a = MakeProbe("a");
  const auto b = MakeProbe("b");
  Activate({a, b});
  Destroy(a->Owner());
  RunFrames();
  // Passes are noted from here on, so the expected journal also proves that a destroyed probe
  // receives none while the container runs its last two steps.
  NotePasses(*a);
  EXPECT_THAT(NextFrameJournal(), ElementsAre("a deactivate", "a did-deactivate"));
  EXPECT_EQ(Context().GetBehaviour<Probe>().Get(), b.get());
}

TEST_F(BehaviourTest, ClearingLeavesQueuedNotificationsInPlace) {
  const auto a = MakeProbe("a");
  NotePasses(*a);
  Forget(Context().AttachAsync(*a));
  Context().ClearContainer();
  RunFrames(5);
  // The steps already under way run to their end, but no pass appears although passes are noted:
  // the probe is no longer in the container.
  EXPECT_THAT(journal, ElementsAre("a attach", "a did-attach", "a activate", "a did-activate"));
  EXPECT_THAT(Context().GetBehaviours<IGameBehaviour>(), IsEmpty());
}

TEST_F(BehaviourTest, AFailedStepFailsWhoeverAwaitsIt) {
  const auto a = MakeProbe("a");
  a->gates["attach"] = Failure();
  EXPECT_THROW(Context().AttachAsync(*a).GetResult(), InvalidOperationError);
  // A failed attach step is not rolled back. The behaviour stays in its phase and can still be
  // looked up.
  EXPECT_EQ(a->LifecyclePhase(), Attaching);
  EXPECT_TRUE(Context().GetBehaviour<Probe>());
  EXPECT_THROW(Context().AttachAsync(Handle<Probe>()).GetResult(), MissingReferenceError);
}

TEST_F(BehaviourTest, ABatchHoldsEverythingBackAndThenActivatesTogether) {
  const auto old = MakeProbe("old");
  Activate({old});
  const auto quick = MakeProbe("quick");
  const auto slow = MakeProbe("slow");
  const TaskSource<> slowStep;
  slow->gates["activate"] = slowStep.GetTask();

  const BatchModeController batch = Context().BatchMode();
  // In a batch a call completes with its first step, as the remaining ones wait for the batch and
  // not for the coming frames.
  EXPECT_TRUE(Context().AttachAsync(*quick).IsCompleted());
  EXPECT_TRUE(Context().AttachAsync(*slow).IsCompleted());
  EXPECT_TRUE(old->DetachAsync().IsCompleted());
  // Five frames would complete an ordinary attach, so the missing notifications show that the
  // batch is holding them back.
  RunFrames(5);
  EXPECT_THAT(TakeJournal(), ElementsAre("quick attach", "slow attach", "old deactivate"));

  const Task<> activation = batch.Activate();
  EXPECT_THAT(NextFrameJournal(), ElementsAre("old did-deactivate", "quick did-attach", "slow did-attach"));
  // The activate step of "quick" is finished by now, but its notification waits for "slow" so that
  // both become active in the same frame.
  RunFrames(5);
  EXPECT_THAT(TakeJournal(), ElementsAre("quick activate", "slow activate"));

  slowStep.SetResult();
  EXPECT_THAT(NextFrameJournal(), ElementsAre("quick did-activate", "slow did-activate"));
  EXPECT_FALSE(activation.IsCompleted());
  RunFrames(2);
  EXPECT_TRUE(activation.IsCompleted());
}

TEST_F(BehaviourTest, AnEmptyBatchTakesTwoPollsAndADisposedOneNone) {
  BatchModeController batch = Context().BatchMode();
  const Task<> activation = batch.Activate();
  RunFrames();
  EXPECT_FALSE(activation.IsCompleted());
  RunFrames();
  EXPECT_TRUE(activation.IsCompleted());
  batch.Dispose();
  // After Dispose there is nothing left to wait for, so the task is complete without a single
  // frame.
  EXPECT_TRUE(batch.Activate().IsCompleted());
}

TEST_F(BehaviourTest, AnAbandonedBatchLetsItsBehavioursTakeEveryStepInOrder) {
  const auto a = MakeProbe("a");
  {
    const BatchModeController batch = Context().BatchMode();
    // The batch goes out of scope without being activated, and the probe then follows the usual
    // path in the usual four frames.
    Forget(Context().AttachAsync(*a));
  }
  RunFrames(4);
  EXPECT_THAT(journal, ElementsAre("a attach", "a did-attach", "a activate", "a did-activate"));
}

TEST_F(BehaviourTest, ABatchCompletesThoughAStepFailsOrABehaviourLeavesIt) {
  for (const char* step : {"attach", "activate"}) {
    // Created anew in each round, so the check below counts only that round's errors.
    Testing::LogCapture log;
    const auto broken = MakeProbe("broken");
    const auto leaving = MakeProbe("leaving");
    const auto sound = MakeProbe("sound");
    broken->gates[step] = Failure();

    const BatchModeController batch = Context().BatchMode();
    for (const auto& probe : {broken, leaving, sound}) Forget(Context().AttachAsync(*probe));
    // Leaves while the batch still holds it; the batch must not wait for an activation that will
    // never come.
    leaving->Detach();
    const Task<> activation = batch.Activate();

    ASSERT_TRUE(RunUntil([&] { return activation.IsCompleted(); })) << step;
    EXPECT_EQ(sound->LifecyclePhase(), Activated);
    EXPECT_EQ(leaving->LifecyclePhase(), Deactivated);
    EXPECT_FALSE(broken->InFrameCycle());
    // The broken step is logged exactly once, and it keeps only its own behaviour out of the frame
    // cycle.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken step")));
  }
}

TEST_F(BehaviourTest, ABatchCompletesThoughAnAttachOrADetachInItFails) {
  const TaskSource<> failure;
  failure.SetError(std::make_exception_ptr(InvalidOperationError("broken step")));
  const auto arriving = MakeProbe("arriving"), leaving = MakeProbe("leaving"), sound = MakeProbe("sound");
  Activate({leaving});
  // One failed task serves both steps, so an attach and a detach fail within the same batch.
  arriving->gates["attach"] = leaving->gates["deactivate"] = failure.GetTask();

  const BatchModeController batch = Context().BatchMode();
  // Each caller receives the error of its own call, and the batch must still activate the sound
  // probe.
  EXPECT_THROW(Finish(Context().AttachAsync(*arriving)), InvalidOperationError);
  EXPECT_THROW(Finish(Context().DetachAsync(*leaving)), InvalidOperationError);
  Finish(Context().AttachAsync(*sound));
  Finish(batch.Activate());
  EXPECT_EQ(sound->LifecyclePhase(), Activated);
}

TEST_F(BehaviourTest, ABatchThatIsReplacedReleasesItsOwnerAndLeavesItsBehavioursToTheNext) {
  const auto probe = MakeProbe("a");
  const BatchModeController first = Context().BatchMode();
  Finish(Context().AttachAsync(*probe));
  const Task<> firstActivation = first.Activate();

  // Starting a second batch ends the wait for the first without activating anything; the probe
  // stays in Attaching until the second batch is activated.
  const BatchModeController second = Context().BatchMode();
  Finish(firstActivation);
  EXPECT_EQ(probe->LifecyclePhase(), Attaching);
  Finish(second.Activate());
  EXPECT_TRUE(RunUntil([&] { return probe->InFrameCycle(); }, 1));
}

TEST_F(BehaviourTest, ADestroyedBehaviourDoesNotHideALivingOneOfItsClass) {
  const auto destroyed = MakeProbe("destroyed"), living = MakeProbe("living");
  // The probe to be destroyed is attached first, so a search that did not skip dead entries would
  // meet it before the living one.
  Activate({destroyed, living});
  Destroy(destroyed->Owner());
  // After a single frame the container has not yet detached the destroyed probe, and this is the
  // state that the lookup must cope with.
  RunFrames();
  EXPECT_EQ(Context().GetBehaviour<Probe>().Get(), living.get());
}

TEST_F(BehaviourTest, DroppingTheContextEndsItsWorkQuietly) {
  for (const bool isInBatch : {false, true}) {
    // The context is dropped at five different moments, with and without a batch, to catch the
    // work in each stage.
    for (int frames = 0; frames < 5; ++frames) {
      const TaskSource<> never;
      const auto stuck = MakeProbe("stuck");
      // This step never ends, so its wait would remain pending if dropping the context did not
      // remove it.
      stuck->gates["attach"] = never.GetTask();
      std::optional<BatchModeController> batch;
      if (isInBatch) batch.emplace(Context().BatchMode());
      Forget(Context().AttachAsync(*stuck));
      Forget(Context().AttachAsync(*MakeProbe("a")));
      if (batch) Forget(batch->Activate());
      RunFrames(frames);

      DropContext();
      EXPECT_EQ(Lifetime::PendingWaitCount(), 0) << "after frames: " << frames;
      // The test's shared pointer keeps the probe alive beyond its context, and using it then must
      // give a clear error.
      EXPECT_THROW(stuck->DispatchEvent(nullptr), MissingReferenceError);
      // The next round needs a context again.
      CreateContext();
    }
  }
}

TEST_F(BehaviourTest, PassesAndLookupsAllocateNothingOnceWarm) {
  Activate({MakeProbe("a"), MakeProbe("b")});
  const auto frame = [&] {
    Context().OnPhysicsStep();
    Context().OnInput();
    Context().OnUpdate();
    Context().OnRender();
    // Lookups that find nothing are measured as well: no state and no config is present here.
    return Context().GetBehaviour<Probe>() && !Context().GetState<IInStageState>() && !Context().GetConfig<IConfig>();
  };
  // The first run may allocate while it fills lists and caches, so counting starts only after it.
  frame();
  const Testing::AllocationCounter allocations;
  EXPECT_TRUE(frame());
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace Kesto::Brackle
