/*
 * Runs the component pool on real scene objects, which can vanish through the engine as well as
 * through the pool. Destruction takes effect in a later frame, so the tests run frames before they
 * look at its results. Both directions are covered: the pool destroying its objects, and objects
 * or the whole engine ending under a living pool.
 */
#include "foundation/pools/component_object_pool.h"

#include "support/engine_test.h"

namespace Wexlor {
namespace {

using Engine::Handle;
using Engine::SceneObject;

struct Bullet final : Engine::Component, ObjectPoolNodeBase<Bullet>, IComponentObjectPoolNode<Bullet> {
  static void Describe(Engine::TypeBuilder<Bullet>& type) { type.Base<Component>(); }

  SceneObject& GetSceneObject() const override { return Owner(); }
};

class ComponentObjectPoolTest : public Testing::EngineTest {
 protected:
  static Handle<Bullet> NewBullet(bool isActive) {
    SceneObject& object = SceneObject::Create("Bullet");
    // The state is set before the component is added, so with false the bullet has never been
    // active.
    object.SetActive(isActive);
    return object.AddComponent<Bullet>();
  }
};

TEST_F(ComponentObjectPoolTest, CopiesATemplateAndSwitchesTheCopiesOnAndOff) {
  Engine::Transform& parent = SceneObject::Create("Magazine").GetTransform();
  ComponentObjectPool<Bullet> pool(NewBullet(false)->Owner(), parent, 4);
  const Handle<Bullet> bullet = pool.Pop();
  // The copy sits below the given parent and is switched on although its template is inactive.
  EXPECT_EQ(bullet->Owner().Path(), "Magazine/Bullet");
  EXPECT_TRUE(bullet->Owner().IsActive());
  pool.Push(bullet.Share());
  EXPECT_FALSE(bullet->Owner().IsActive());

  pool.Reserve(3);
  pool.Dispose();
  RunFrames();
  EXPECT_EQ(parent.ChildCount(), 0);

  ComponentObjectPool<Bullet> unsuitable(SceneObject::Create("Empty"), parent, 4);
  EXPECT_THROW(unsuitable.Pop(), Engine::MissingReferenceError);
  // The copy made before the missing component was noticed must not stay behind below the parent.
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(ComponentObjectPoolTest, AnObjectDestroyedFromOutsideLeavesThePoolEvenIfItNeverWasActive) {
  for (const bool isActive : {true, false}) {
    std::string trace;
    ComponentObjectPool<Bullet> pool([&] { return NewBullet(isActive); }, [](Bullet&) {},
                                     [&](Bullet&) { trace += '<'; }, [&](Bullet&) { trace += '-'; }, 4);
    const auto bullet = pool.Pop();
    Engine::Destroy(bullet->Owner());
    // A second request in the same frame must not report the object twice: the trace holds one
    // return and one discard.
    Engine::Destroy(bullet->Owner());
    RunFrames(2);
    EXPECT_EQ(trace, "<-") << isActive;
    EXPECT_FALSE(pool.IsManaged(*bullet));
    EXPECT_EQ(pool.UsedCount(), 0);
  }
}

TEST_F(ComponentObjectPoolTest, PoolAndObjectsMayEndInEitherOrder) {
  const auto create = [] { return NewBullet(true); };
  // The pool is a temporary that ends with this statement, so the later destruction of its object
  // must not reach back into it.
  const Handle<Bullet> orphan = ComponentObjectPool<Bullet>(create, 1).Pop();
  ASSERT_TRUE(orphan);
  Engine::Destroy(orphan->Owner());
  RunFrames();

  ComponentObjectPool<Bullet> pool(create, 3);
  pool.Pop();
  pool.Reserve(3);
  // Here the objects go first, both the used one and the idle ones, and the pool has to forget
  // them all.
  Close();
  EXPECT_EQ(pool.UsedCount() + pool.UnusedCount(), 0);
}

TEST_F(ComponentObjectPoolTest, ADestroyEventHandlerRunsOnlyItsLatestAction) {
  auto& handler = SceneObject::Create("Watched").AddComponent<DestroyEventHandler>();
  std::string trace;
  handler.SetDestroyedHandler([&] { trace += "first"; });
  // The second handler replaces the first, and the owner's name must still be readable when it
  // runs.
  handler.SetDestroyedHandler([&] { trace += handler.Owner().Name(); });
  Engine::Destroy(handler.Owner());
  RunFrames();
  EXPECT_EQ(trace, "Watched");
}

}  // namespace
}  // namespace Wexlor
