/*
 * Checks how a placement is copied to an engine node and how the bounds of several mesh renderers
 * are joined into one box. The nodes and renderers are real engine objects, made within the
 * fixture's runtime. The expected boxes all follow from one small mesh, shared by renderers that
 * differ in their x position.
 */
#include "geometry/qn_engine_geometry_helper.h"

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "geometry/near.h"
#include "support/engine_test.h"

namespace Quarn::Core::QnEngineMathHelper {
namespace {

using Engine::SceneObject;
using Testing::Near;
using QnEngineGeometryHelper = Testing::EngineTest;

TEST_F(QnEngineGeometryHelper, ToTransformWritesTheLocalPlacement) {
  Engine::Transform& parent = SceneObject::Create("Parent").GetTransform();
  // The offset parent tells local from world: had the position been written in world space, the
  // node's local x would read -9 instead of 1.
  parent.SetLocalPosition({10, 0, 0});
  Engine::Transform& node = SceneObject::Create("Node", parent).GetTransform();
  QnTransform transform;
  transform.SetPosition({1, 2, 3});
  transform.SetEulerAngles({10, 20, 30});
  transform.SetScale({4, 5, 6});

  ToTransform(node, transform);
  EXPECT_TRUE(Near(node.LocalPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(node.LocalEulerAngles(), {10, 20, 30}));
  EXPECT_TRUE(Near(node.LocalScale(), {4, 5, 6}));
}

TEST_F(QnEngineGeometryHelper, CalcMeshBoundsJoinsTheRenderersThatAreSwitchedOn) {
  const auto mesh = std::make_shared<Engine::Mesh>();
  const Engine::VertexChannel layout[] = {{Engine::VertexAttribute::Position}};
  mesh->SetLayout(layout, 2);
  // Vertex 0 stays at the origin, so the mesh spans 0 to 2 on each axis, with centre 1 and size 2.
  mesh->Set(Engine::VertexAttribute::Position, 1, {2, 2, 2, 0});

  std::vector<Engine::Handle<Engine::MeshRenderer>> renderers;
  for (const float x : {-100.0f, 10.0f, 20.0f, 100.0f}) {
    SceneObject& object = SceneObject::Create("Part");
    object.GetTransform().SetLocalPosition({x, 0, 0});
    object.GetTransform().SetLocalScale(Engine::Vector3(3));
    renderers.emplace_back(object.AddComponent<Engine::MeshRenderer>())->mesh = mesh;
  }
  // The two outermost parts are left out for different reasons, one by its renderer and one by its
  // object. Either would stretch the box to about -100 or 100 if it were counted.
  renderers.front()->SetEnabled(false);
  renderers.back()->Owner().SetActive(false);

  const struct {
    bool meshCenter, meshSize;
    QnFloat3 min, max;
  } cases[] = {{false, false, {10, 0, 0}, {26, 6, 6}},
               {false, true, {12, 2, 2}, {24, 4, 4}},
               {true, false, {-2, -2, -2}, {4, 4, 4}},
               {true, true, {0, 0, 0}, {2, 2, 2}}};
  for (const auto& [meshCenter, meshSize, min, max] : cases) {
    const QnBoundingBox box = CalcMeshBounds(renderers, meshCenter, meshSize);
    EXPECT_TRUE(Near(box.Min, min));
    EXPECT_TRUE(Near(box.Max, max));
  }

  // The first renderer is the disabled one, so nothing is left to join and the box must be zero.
  const QnBoundingBox none = CalcMeshBounds(std::span(renderers).first(1), false, false);
  EXPECT_TRUE(none.Min.IsZero() && none.Max.IsZero());
}

}  // namespace
}  // namespace Quarn::Core::QnEngineMathHelper
