/*
 * Writes placements onto scene nodes and merges the boxes of renderers into one. CalcMeshBounds
 * passes over inactive and disabled renderers, builds a box for each of the others and grows the
 * total by it.
 */
#include "geometry/qn_engine_geometry_helper.h"

#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "framework/math/qn_engine_math_helper.h"

namespace Quarn::Core::QnEngineMathHelper {
namespace {

QnBoundingBox BoundsOf(const Engine::MeshRenderer& renderer, bool useSharedMesh) {
  const Engine::Bounds bounds = useSharedMesh ? renderer.mesh->CalculateBounds() : renderer.WorldBounds();
  return {bounds.min, bounds.max, true};
}

}  // namespace

void ToTransform(Engine::Transform& node, const QnTransform& transform) {
  node.SetLocalPosition(transform.Position());
  node.SetLocalRotation(ToQuaternion(transform.Rotation()));
  node.SetLocalScale(transform.Scale());
}

QnBoundingBox CalcMeshBounds(std::span<const Engine::Handle<Engine::MeshRenderer>> renderers, bool useSharedMeshCenter,
                             bool useSharedMeshSize) {
  // Starting from a default box instead would draw the origin into the result: a lone box from 5
  // to 6 would come out as 0 to 6.
  std::optional<QnBoundingBox> total;
  for (const auto& renderer : renderers) {
    if (!renderer->Owner().IsActive() || !renderer->IsEnabled()) continue;
    // The bounds are fetched twice because centre and size may come from different sources.
    const QnBoundingBox box(BoundsOf(*renderer, useSharedMeshCenter).Center(),
                            BoundsOf(*renderer, useSharedMeshSize).Extents());
    total = total ? QnBoundingBoxHelper::Encapsulate(*total, box) : box;
  }
  return total.value_or(QnBoundingBox());
}

}  // namespace Quarn::Core::QnEngineMathHelper
