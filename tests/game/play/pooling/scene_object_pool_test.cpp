/*
 * Checks that a pool hands out copies of one template, takes them back and uses them again. Each
 * test gets its own inactive template, shelf and pool, and runs frames before it looks at what was
 * destroyed.
 */
#include "game/play/pooling/scene_object_pool.h"

#include "support/engine_test.h"

namespace Kesto::Brackle {
namespace {

class SceneObjectPoolTest : public Testing::EngineTest {
 protected:
  SceneObjectPoolTest() {
    original.SetActive(false);
    original.GetTransform().SetLocalPosition({1, 2, 0});
    original.GetTransform().SetLocalScale(Vector3(3));
    shelf.SetLocalPosition({10, 0, 0});
  }

  // Members are built in this order, so the pool receives its template before the constructor body
  // places it.
  SceneObject& original = SceneObject::Create("Spark");
  Transform& shelf = SceneObject::Create("Shelf").GetTransform();
  SceneObjectPool pool{original};
};

TEST_F(SceneObjectPoolTest, AReleasedCopyComesBackActiveWithTheTemplatesPlacement) {
  SceneObject& copy = pool.Instantiate(nullptr, false);
  Transform& transform = copy.GetTransform();
  transform.SetLocalPosition({7, 7, 7});
  transform.SetLocalEulerAngles({0, 0, 45});
  transform.SetLocalScale(Vector3(1));
  pool.Release(copy);
  EXPECT_FALSE(copy.IsActive());

  // The template's local (1, 2, 0) under the shelf at (10, 0, 0) gives (11, 2, 0). With `true`, as
  // below, it stays the world position.
  ASSERT_EQ(&pool.Instantiate(shelf, false), &copy);
  EXPECT_TRUE(copy.IsActive());
  EXPECT_EQ(transform.Position(), Vector3(11, 2, 0));
  EXPECT_EQ(transform.LocalRotation(), original.GetTransform().LocalRotation());
  EXPECT_EQ(transform.LocalScale(), Vector3(3));

  EXPECT_EQ(pool.Instantiate(shelf, true).GetTransform().Position(), Vector3(1, 2, 0));
  EXPECT_EQ(shelf.ChildCount(), 2);
}

TEST_F(SceneObjectPoolTest, DestroysItsOwnCopiesAndNoOthers) {
  // Handles, because they can still be tested once their object is gone.
  const Handle<SceneObject> used = pool.Instantiate(shelf, false), waiting = pool.Instantiate(shelf, false),
                            dropped = pool.Instantiate(shelf, false);
  pool.Release(*waiting);
  pool.Release(*dropped);
  pool.Destroy(*dropped);
  pool.Release(shelf.Owner());
  pool.Destroy(shelf.Owner());
  RunFrames();
  EXPECT_TRUE(used && waiting && !dropped);
  EXPECT_TRUE(shelf.Owner().IsActive());
  EXPECT_EQ(pool.Nodes().size(), 2u);

  // Disposing takes the copy in use as well as the waiting one.
  pool.Dispose();
  RunFrames();
  EXPECT_EQ(shelf.ChildCount(), 0);
  EXPECT_TRUE(pool.Nodes().empty());
}

TEST_F(SceneObjectPoolTest, PassesOverAWaitingCopyThatWasDestroyedWithItsParent) {
  // The released copy is still under the shelf and dies with it, so the pool must drop that entry
  // and make a new copy.
  pool.Release(pool.Instantiate(shelf, false));
  Destroy(shelf.Owner());
  RunFrames();
  EXPECT_TRUE(pool.Instantiate(nullptr, false).IsActiveInHierarchy());
  EXPECT_EQ(pool.Nodes().size(), 1u);
}

}  // namespace
}  // namespace Kesto::Brackle
