/*
 * Covers the helpers that place objects in a scene and keep some of them beyond it: the persistent
 * factory, component singletons, child creation and global routines. Scenes and templates are
 * written as small assets by the tests that load them. Frames are run after loading or destroying,
 * because the effects show only then.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "foundation/scene/global_routine.h"
#include "foundation/scene/persistent_object_factory.h"
#include "support/engine_test.h"

namespace Wexlor {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

struct Beacon : ComponentSingleton<Beacon> {};

// The counter is taken by value, so the suspended routine keeps it alive. It rises before the
// test: with a limit of 3 the routine pauses twice and ends at 3.
Engine::Routine Count(std::shared_ptr<int> steps, int limit) {
  while (++*steps < limit) co_yield Engine::NextStep;
}

using SceneHelpersTest = Testing::EngineTest;

TEST_F(SceneHelpersTest, PersistentObjectsShareARootThatSurvivesScenes) {
  const Handle<Beacon> beacon = PersistentObjectFactory::Create<Beacon>();
  EXPECT_TRUE(PersistentObjectFactory::Create<Engine::Canvas>("Guard").Owner().GetComponent<Engine::RectTransform>());
  WriteAsset("Scenes/Next.json", "{}");
  Engine::Scenes::Load("Next");
  RunFrames();
  EXPECT_EQ(beacon->Owner().Path(), "Wexlor.PersistentObjectFactory/Beacon");

  // With the shared root gone, the factory has to build a new one for the next object and not hold
  // on to the old.
  Destroy(beacon->Owner().Parent());
  RunFrames();
  EXPECT_EQ(PersistentObjectFactory::Create("Again").Path(), "Wexlor.PersistentObjectFactory/Again");
  // A custom implementation takes over the placement too, so Own! has no root above it.
  PersistentObjectFactory::SetImplementation(
      [](const std::string& name, const Engine::Type&) -> SceneObject& { return SceneObject::Create(name + "!"); });
  EXPECT_EQ(PersistentObjectFactory::Create("Own").Path(), "Own!");
}

TEST_F(SceneHelpersTest, TheLastSingletonCountsUntilAnyIsDestroyed) {
  SceneObject& first = SceneObject::Create("First");
  Beacon& added = GetOrAddComponent<Beacon>(first);
  EXPECT_EQ(&GetOrAddComponent<Beacon>(first), &added);
  Beacon& second = SceneObject::Create("Second").AddComponent<Beacon>();
  EXPECT_EQ(Beacon::Instance().Get(), &second);
  // The destroyed beacon is not the current instance, yet the instance is cleared, with no return
  // to second.
  Destroy(first);
  RunFrames();
  EXPECT_FALSE(Beacon::Instance());
}

TEST_F(SceneHelpersTest, ChildrenKeepTheirLocalOrTheirWorldPlacement) {
  WriteAsset("Peg.json", R"({"position": [1, 0], "scale": 3})");
  const Engine::TemplateRef<> peg = Engine::Assets::Load<Engine::Template>("Peg");
  SceneObject& parent = SceneObject::Create("Parent");
  // The parent's offset tells the placements apart: a local (1, 0, 0) ends up at (1, 5, 0) in the
  // world, while Far keeps (1, 0, 0) as its world position.
  parent.GetTransform().SetPosition(Vector3(0, 5, 0));

  const auto local = InstantiateChild(parent, peg);
  const auto world = InstantiateChild(parent.GetTransform(), peg, "Far", true);
  EXPECT_EQ(local->Path() + " " + world->Path(), "Parent/Peg Parent/Far");
  EXPECT_EQ(local->GetTransform().Position(), Vector3(1, 5, 0));
  EXPECT_EQ(world->GetTransform().Position(), Vector3(1, 0, 0));
  EXPECT_TRUE(world->IsActiveInHierarchy());
  EXPECT_EQ(CreateChild<Beacon>(parent, "Light").GetTransform().Position(), Vector3(0, 5, 0));

  ResetAll(local->GetTransform());
  // ResetAll clears the world position: a cleared local one would leave the child at the parent's
  // height of 5.
  EXPECT_EQ(local->GetTransform().Position(), Vector3(0));
  EXPECT_EQ(local->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(SceneHelpersTest, AGlobalRoutineCompletesUnlessItIsStopped) {
  const auto steps = std::make_shared<int>(0);
  int completions = 0;
  // The returned object is dropped at once, which does not stop the routine; only Dispose does.
  // The stopped one would have added 10.
  GlobalRoutine::Start(Count(steps, 3), [&] { ++completions; });
  GlobalRoutine stopped = GlobalRoutine::Start(Count(std::make_shared<int>(0), 3), [&] { completions += 10; });
  stopped.Dispose();
  RunFrames(6);
  EXPECT_EQ(*steps, 3);
  EXPECT_EQ(completions, 1);

  Destroy(GlobalRoutineWorker::Instance()->Owner());
  RunFrames();
  // Disposing again must be harmless even after the worker that ran the routines is gone.
  EXPECT_NO_THROW(stopped.Dispose());
}

}  // namespace
}  // namespace Wexlor
