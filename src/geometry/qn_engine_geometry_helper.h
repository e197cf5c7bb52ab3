#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "geometry/bounds/qn_bounding_box.h"
#include "geometry/transforms/qn_transform.h"

/// The conversions to and from the engine that need this layer's types.
namespace Quarn::Core::QnEngineMathHelper {

/// Writes the position, rotation and scale onto the node's local placement.
void ToTransform(Engine::Transform& node, const QnTransform& transform);

/// The box around those renderers that are enabled and whose own object is active, or the all-zero box if there are
/// none. Each flag takes a renderer's centre or size from its mesh, in the mesh's own space, instead of from the world.
QnBoundingBox CalcMeshBounds(std::span<const Engine::Handle<Engine::MeshRenderer>> renderers, bool useSharedMeshCenter,
                             bool useSharedMeshSize);

}  // namespace Quarn::Core::QnEngineMathHelper
