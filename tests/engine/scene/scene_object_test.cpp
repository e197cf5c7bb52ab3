/*
 * Drives scene objects through the frames of a test engine and reads back what happened from a
 * trace. `Probe` appends a word to a shared string for each callback, routine step or resumed
 * task, then calls a hook through which a test can deactivate, start work or throw at that very
 * moment. Tests make objects, run frames and compare the trace; the last ones look at process
 * state and at the placement of transforms and rectangles instead.
 */
#include "engine/scene/scene_object.h"

#include <gmock/gmock.h>

#include "engine/core/process_state.h"
#include "engine/platform/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Not a component itself, so finding a `Probe` by it shows that a search can go by a plain
// interface.
struct IMarked {
  virtual ~IMarked() = default;
};

/// Writes down its callbacks, and lets a test act inside them.
struct Probe : Component, IMarked {
  // Shared so that a test can keep the trace and read it after the probe is destroyed, when going
  // through a handle would throw.
  std::shared_ptr<std::string> trace = std::make_shared<std::string>();
  std::function<void(std::string_view)> hook;

  // `SendMessage` finds `Ping` by the name registered here; "Pong" has no receiver and gives
  // false.
  static void Describe(TypeBuilder<Probe>& type) { type.Base<Component>().Receiver("Ping", &Probe::Ping); }

  // Empties the trace as it hands it over, so each check sees only what was noted since the last.
  std::string Take() const { return std::exchange(*trace, ""); }
  void Note(std::string_view callback) const {
    *trace += std::string(callback) + " ";
    // Comes after the word is written, so the callback is on record even if the hook throws.
    if (hook) hook(callback);
  }

  void Ping() { Note("ping"); }
  void OnCreated() override { Note("created"); }
  void OnActivated() override { Note("activated"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDeactivated() override { Note("deactivated"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnFocusChanged(bool) override { Note("focus"); }
  void OnPauseChanged(bool) override { Note("pause"); }
  void OnQuitting() override { Note("quitting"); }

  Routine Count(int steps) {
    while (steps-- > 0) {
      Note("routine");
      co_yield NextStep;
    }
  }
  Routine CountThenFinish() {
    // Yielding a routine runs it to its end before this one goes on, so "finished" follows both of
    // its steps.
    co_yield Count(2);
    Note("finished");
  }
  Task<> NoteLater(CancellationToken token) {
    co_await NextFrame(token);
    Note("poll");
  }
};

class SceneTest : public Testing::EngineTest {
 protected:
  static Probe& AddProbe(std::string name, const Handle<Transform>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
  }
};

TEST_F(SceneTest, CallbacksComeInTheOrderOfTheFrame) {
  Probe& probe = AddProbe("A");
  const auto trace = probe.trace;
  EXPECT_EQ(probe.Take(), "created activated ");
  RunFrames();
  EXPECT_EQ(probe.Take(), "first frame late ");

  Forget(probe.NoteLater({}));
  probe.StartRoutine(probe.Count(2));
  host.Post(FocusEvent{false});
  host.Post(PauseEvent{true});
  Destroy(probe.Owner());
  RunFrames();
  // `StartRoutine` runs up to the first yield at once, hence the "routine" in front; the second
  // step falls between "frame" and "late". `Destroy` was called before the frame, yet the object
  // lives through all of it and goes at its end.
  EXPECT_EQ(*trace, "routine focus pause step poll frame routine late deactivated destroyed ");
}

TEST_F(SceneTest, ALongFrameCountsAsATenthOfASecond) {
  Probe& probe = AddProbe("A");
  RunFrames();
  probe.Take();
  // One frame of five seconds: scaled time moves on by 0.1 only, so physics takes six steps rather
  // than catching up on the whole gap, while the real time keeps it.
  RunFrames(1, 5);
  EXPECT_EQ(probe.Take(), "step step step step step step frame late ");
  EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.1f);
  EXPECT_GT(Clock::RealTime(), 5);
}

TEST_F(SceneTest, AComponentIsCreatedWhenItsObjectFirstShows) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetActive(false);
  Probe& probe = AddProbe("Child", parent.GetTransform());
  RunFrames();
  EXPECT_EQ(probe.Take(), "");
  EXPECT_FALSE(parent.GetComponentInChildren<IMarked>());
  EXPECT_EQ(parent.GetComponentInChildren<IMarked>(Search::IncludeInactive).As<Probe>().Get(), &probe);

  // Deactivates the parent from inside "created", so activation stops half way and "activated"
  // does not follow.
  probe.hook = [&](std::string_view) { parent.SetActive(false); };
  parent.SetActive(true);
  EXPECT_EQ(probe.Take(), "created ");
  probe.hook = nullptr;
  probe.GetTransform().SetParent(nullptr);
  probe.SetEnabled(false);
  EXPECT_TRUE(probe.Owner().SendMessage("Ping"));
  EXPECT_FALSE(probe.Owner().SendMessage("Pong"));
  // Leaving the inactive parent activates the probe without creating it again, and disabling it
  // deactivates it. The message still reaches it while it is disabled.
  EXPECT_EQ(probe.Take(), "activated deactivated ping ");
}

TEST_F(SceneTest, ADestroyedObjectReadsAsEmptyWhileItsWorkRunsOn) {
  // The count must be back at this value at the end, although the handles and tasks are still in
  // scope then.
  const int objectsBefore = Object::InstanceCount();
  const Handle<Probe> parent = AddProbe("Parent");
  const Handle<Probe> child = AddProbe("Child", parent->GetTransform());
  const auto trace = child->trace;
  Task<> plain;
  Task<> bound;
  // Starts two tasks in the child's last callback: one with an empty token, which outlives the
  // probe, and one that the probe's destruction cancels. Handles still read as full at this point,
  // the parent's included.
  child->hook = [&](std::string_view callback) {
    if (callback != "destroyed") return;
    EXPECT_TRUE(parent);
    plain = child->NoteLater({});
    bound = child->NoteLater(child->DestroyToken());
  };
  Destroy(parent->Owner());
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Take(), MissingReferenceError);

  trace->clear();
  RunFrames();
  // One "poll" and not two: the cancelled task never gets past its wait.
  EXPECT_EQ(*trace, "poll ");
  EXPECT_THROW(bound.GetResult(), OperationCancelledError);
  EXPECT_EQ(Object::InstanceCount(), objectsBefore);
}

TEST_F(SceneTest, AnErrorInACallbackIsLoggedWithItsOriginAndTheFrameGoesOn) {
  Testing::LogCapture log;
  Probe& first = AddProbe("Parent");
  Probe& second = AddProbe("Child", first.GetTransform());
  first.hook = [](std::string_view callback) {
    if (callback == "frame") throw InvalidOperationError("broken");
  };
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broken (in Probe::OnFrame of Parent)"));
  // The parent's failure in "frame" keeps neither the child's own "frame" nor the "late" after it
  // from running.
  EXPECT_EQ(second.Take(), "created activated first frame late ");
}

TEST_F(SceneTest, RoutinesNestAndCanStopThemselves) {
  Probe& probe = AddProbe("A");
  probe.SetEnabled(false);
  probe.Take();
  // The component is disabled, and its routines run all the same.
  probe.StartRoutine(probe.CountThenFinish());
  RunFrames(3);
  EXPECT_EQ(probe.Take(), "routine routine finished ");

  const RoutineHandle routine = probe.StartRoutine(probe.Count(9));
  // Set after the first step has already run, so the second step is the one that stops the routine
  // from within: two words instead of nine.
  probe.hook = [&](std::string_view) { probe.StopRoutine(routine); };
  RunFrames(3);
  EXPECT_EQ(probe.Take(), "routine routine ");
  probe.hook = nullptr;
}

TEST_F(SceneTest, NoRoutineOutlivesItsComponent) {
  Testing::LogCapture log;
  Probe& probe = AddProbe("A");
  Probe& witness = AddProbe("B");
  probe.hook = [&](std::string_view callback) {
    // The routine comes from `witness`, which lives on; what counts is the component it is started
    // on, and that one is going.
    if (callback == "destroyed") probe.StartRoutine(witness.Count(9));
  };
  Destroy(probe);
  RunFrames(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("A routine cannot start")));
}

TEST_F(SceneTest, PersistentObjectsAndTheirWorkSurviveASceneLoad) {
  WriteAsset("Scenes/Next.json", R"({"children": [{"name": "Arrival"}]})");
  const Handle<Probe> doomed = AddProbe("Doomed");
  Probe& survivor = AddProbe("Survivor");
  survivor.Owner().MakePersistent();
  // A load that fails at once must leave the next one able to work.
  EXPECT_THROW(Scenes::Load("Nowhere"), AssetError);

  const Task<> load = Scenes::LoadAsync("Next");
  RunFrames(2);
  EXPECT_NO_THROW(load.GetResult());
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_TRUE(Scenes::FindObject("Arrival"));
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(survivor.WorkLifetime().HasEnded());

  const auto trace = survivor.trace;
  trace->clear();
  Close();
  // Being persistent holds off a scene load but not the closing of the program, which tells the
  // probe it is quitting first.
  EXPECT_EQ(*trace, "quitting deactivated destroyed ");
}

TEST_F(SceneTest, ARestartBeginsWithFreshProcessState) {
  struct Counter {
    int value = 0;
  };
  ProcessState<Counter>().value = 5;
  host.Post(QuitEvent{});
  RunFrames();
  EXPECT_EQ(Application::ExitStatus(), 0);

  Restart({.onLoad = [] { ++ProcessState<Counter>().value; }});
  // The 5 is gone with the old state, so the one run of `onLoad` counts from 0 to 1; state carried
  // over would give 6.
  EXPECT_EQ(ProcessState<Counter>().value, 1);
  EXPECT_FALSE(Application::ExitStatus());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndFollowsTheNewParent) {
  Transform& parent = SceneObject::Create("Parent").GetTransform();
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale(Vector3(2));
  Transform& child = SceneObject::Create("Child").GetTransform();
  child.SetPosition(Vector2(1, 4));
  child.SetParent(parent);
  // The child stands (0, 4) from the parent in the world. Undoing the turn of 90 degrees gives (4,
  // 0), and undoing the scale of 2 gives (2, 0).
  EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5);
  // The child is not turned in the world, so it has to undo the parent's 90 degrees: -90, read as
  // 270.
  EXPECT_NEAR(child.LocalEulerAngles().z, 270, 1e-3);
  EXPECT_THROW(parent.SetParent(child), ArgumentError);

  const uint32_t version = child.Version();
  // Setting the value it already has is no change, so the child's version stays.
  parent.SetLocalScale(Vector3(2));
  EXPECT_EQ(child.Version(), version);
  parent.SetLocalScale(Vector3(1));
  EXPECT_NE(child.Version(), version);
  // The local (2, 0) at scale 1, turned by 90 degrees, is (0, 2); with the parent at (1, 0) that
  // makes (1, 2).
  EXPECT_LT(glm::distance(child.Position(), {1, 2, 0}), 1e-5);
}

TEST_F(SceneTest, ARectangleFollowsItsAnchors) {
  auto& page = *SceneObject::Create<RectTransform>("Page").GetComponent<RectTransform>();
  page.SetPivot({0, 0});
  page.SetSizeDelta({750, 1334});
  auto& header = *SceneObject::Create<RectTransform>("Header", page).GetComponent<RectTransform>();
  header.SetAnchorMin({0, 1});
  header.SetAnchorMax({1, 1});
  header.SetOffsetMin({10, -100});
  header.SetOffsetMax({-20, 0});
  // The anchors span the page's top edge, so the lower left corner is at 0 + 10 and 1334 - 100.
  EXPECT_EQ(header.WorldCorners()[0], Vector3(10, 1234, 0));

  page.SetSizeDelta({750, 1624});
  // The upper right corner is at 750 - 20, and its height follows the page's new top edge.
  EXPECT_EQ(header.WorldCorners()[2], Vector3(730, 1624, 0));
}

}  // namespace
}  // namespace Engine
