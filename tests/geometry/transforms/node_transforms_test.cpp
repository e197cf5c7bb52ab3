/*
 * Checks three ways of handling a scene node: a transform that keeps its own values and mirrors
 * them to the node, and two accessors that read and write the node directly in local or world
 * space. The fixture places a node below a moved, turned and doubled parent, so that a mix-up of
 * the spaces changes the numbers. The later tests cover layers, disposal and what still works once
 * the node has been destroyed.
 */
#include "engine/scene/scene_object.h"
#include "geometry/near.h"
#include "geometry/transforms/qn_scene_node_transform.h"
#include "geometry/transforms/qn_transform_accessors.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

using Engine::SceneObject;
using Testing::Near;

/// A node at (1, 2, 3) in a parent that is moved, turned a quarter about y and doubled.
class NodeTransforms : public Testing::EngineTest {
 protected:
  NodeTransforms() {
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Engine::Vector3(2));
    node->SetLocalPosition({1, 2, 3});
  }

  Engine::Handle<Engine::Transform> NewChild() const { return SceneObject::Create("Node", parent).GetTransform(); }

  // Must be declared before the node, whose initializer already uses it as the parent. The
  // constructor body moves the parent afterwards, which leaves the node's local values alone.
  Engine::Handle<Engine::Transform> parent = SceneObject::Create("Parent").GetTransform();
  Engine::Handle<Engine::Transform> node = NewChild();
};

TEST_F(NodeTransforms, ASceneNodeTransformStartsFromItsNodeAndMirrorsChanges) {
  QnSceneNodeTransform transform(node, false);
  EXPECT_TRUE(transform.HasChanged);
  EXPECT_TRUE(Near(transform.Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(transform.Scale(), {1, 1, 1}));
  // The direction ignores the parent, whose quarter turn would make it (1, 0, 0) in the world. The
  // accessors differ in this.
  EXPECT_TRUE(Near(transform.Forward(), {0, 0, 1}));

  const auto other = NewChild();
  transform.SetSceneNode(other);
  // Switching nodes does not push the values held so far: the new node stays at its origin until a
  // setter runs.
  EXPECT_TRUE(Near(other->LocalPosition(), {0, 0, 0}));
  transform.SetPosition({4, 5, 6});
  transform.SetEulerAngles({0, 0, 30});
  transform.SetScale({7, 8, 9});
  transform.SetActive(false);
  EXPECT_TRUE(Near(other->LocalPosition(), {4, 5, 6}));
  EXPECT_TRUE(Near(other->LocalEulerAngles(), {0, 0, 30}));
  EXPECT_TRUE(Near(other->LocalScale(), {7, 8, 9}));
  EXPECT_FALSE(other->Owner().IsActive());
  EXPECT_TRUE(Near(node->LocalPosition(), {1, 2, 3}));
}

TEST_F(NodeTransforms, AccessorsWorkInTheirOwnSpaceButShareTheWorldAxes) {
  QnLocalTransformAccessor local(node, false);
  QnWorldTransformAccessor world(node);
  // Local (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and then moved by 10 along x.
  EXPECT_TRUE(Near(world.Position(), {16, 4, -2}));
  world.SetPosition({10, 2, -4});
  // The way back: less the parent's position it is (0, 2, -4), turned back (4, 2, 0), and halved
  // (2, 1, 0).
  EXPECT_TRUE(Near(local.Position(), {2, 1, 0}));
  local.SetPosition({0, 0, 1});
  EXPECT_TRUE(Near(world.Position(), {12, 0, 0}));
  local.SetScale({1, 2, 3});
  EXPECT_TRUE(Near(world.Scale(), {2, 4, 6}));

  local.SetEulerAngles({0, 30, 0});
  EXPECT_TRUE(Near(world.EulerAngles(), {0, 120, 0}));
  world.SetEulerAngles({0, 100, 0});
  EXPECT_TRUE(Near(local.EulerAngles(), {0, 10, 0}));
  // Rotations are handed over as they are, without conversion between the spaces. The local 10
  // degrees become 10 in the world, and setting that as the local rotation gives 90 + 10 = 100 in
  // the world.
  world.SetRotation(local.Rotation());
  EXPECT_TRUE(Near(world.EulerAngles(), {0, 10, 0}));
  local.SetRotation(world.Rotation());
  EXPECT_TRUE(Near(world.EulerAngles(), {0, 100, 0}));

  // Unlike position and angles, the direction is meant in world space even on the local accessor;
  // taken as local, it would come out as (0, 0, 1) in the world.
  local.SetForward({-1, 0, 0});
  EXPECT_TRUE(Near(world.Forward(), {-1, 0, 0}));
  local.SetUp({0, 0, 1});
  EXPECT_TRUE(Near(world.Up(), {0, 0, 1}));
  world.SetRight({0, 1, 0});
  EXPECT_TRUE(Near(local.Right(), {0, 1, 0}));
}

TEST_F(NodeTransforms, ChangeLayerReachesEveryDescendant) {
  // Two levels below the node, so that a change reaching just the direct children would be
  // noticed.
  const SceneObject& leaf = SceneObject::Create("Leaf", SceneObject::Create("Branch", node).GetTransform());
  QnLocalTransformAccessor accessor(node, false);
  accessor.ChangeLayer(5);
  EXPECT_EQ(accessor.Layer(), 5);
  EXPECT_EQ(leaf.Layer(), 5);
  EXPECT_EQ(parent->Owner().Layer(), 0);
}

TEST_F(NodeTransforms, DisposingReturnsAPooledNodeAndDestroysAnyOther) {
  for (const bool isPooled : {true, false}) {
    const auto mirrored = NewChild(), accessed = NewChild();
    QnSceneNodeTransform transform(mirrored, isPooled);
    QnLocalTransformAccessor accessor(accessed, isPooled);
    transform.Dispose();
    accessor.Dispose();
    // The handle has been emptied, which is more than pointing to a destroyed object. The accessor
    // likewise lets go of its node, even of a pooled one that lives on.
    EXPECT_FALSE(transform.GetSceneNode().IsSet());
    EXPECT_THROW(accessor.Position(), Engine::MissingReferenceError);

    RunFrames();
    for (const auto& released : {mirrored, accessed}) {
      // An assertion that ends the test, because the next line dereferences the handle when the
      // node is expected to live.
      ASSERT_EQ(static_cast<bool>(released), isPooled);
      if (isPooled) EXPECT_FALSE(released->Parent() || released->Owner().IsActive());
    }
  }
}

TEST_F(NodeTransforms, AWorldAccessorNeitherScalesNorDeletes) {
  QnWorldTransformAccessor accessor(node);
  EXPECT_THROW(accessor.SetScale({1, 1, 1}), Engine::NotImplementedError);
  EXPECT_THROW(accessor.Dispose(), Engine::InvalidOperationError);
  RunFrames();
  EXPECT_TRUE(node);
}

TEST_F(NodeTransforms, OnceTheNodeIsGoneOnlyWhatNeedsItThrows) {
  QnSceneNodeTransform transform(node, true);
  QnLocalTransformAccessor local(node, true);
  QnWorldTransformAccessor world(node);
  // Destroyed behind the backs of all three wrappers, which still hold their handles to it.
  Engine::Destroy(node->Owner());
  RunFrames();

  // These setters succeed on the values the transform keeps itself. The accessors keep no copy, so
  // even reading a direction throws.
  transform.SetPosition({4, 5, 6});
  transform.SetForward({1, 0, 0});
  transform.SetScale({1, 1, 1});
  EXPECT_TRUE(Near(transform.Position(), {4, 5, 6}));
  EXPECT_THROW(transform.SetActive(true), Engine::MissingReferenceError);
  EXPECT_THROW(local.SetPosition({}), Engine::MissingReferenceError);
  EXPECT_THROW(world.Forward(), Engine::MissingReferenceError);
  // Disposing after the node is gone must not throw, or the test would fail here.
  transform.Dispose();
  local.Dispose();
}

}  // namespace
}  // namespace Quarn::Core
