#pragma once

#include <span>

#include "engine/core/pooled_list.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

/// Turns a particle system into a mesh for a canvas. All callers share its scratch meshes and arrays, which only grow.
namespace Pavik::EffectMaterialGenerator::CanvasMeshGenerator {

inline constexpr int VertexCacheCapacity = 1024;

/// Stream 0 of a mesh with trails.
struct DefaultVertexLayout {
  Engine::Vector3 pos;
  Engine::Vector4 color;
  /// The UV, and the first two floats of custom data.
  Engine::Vector4 uv0;
};

/// The vertices of a baked mesh that there is room for, from its first on.
struct MeshPart {
  const Engine::Mesh& mesh;
  int vertexCount = mesh.VertexCount();
};

/// Has an effect once.
void Initialize();

/// Leaves the canvas renderer with the empty mesh and one material.
void ResetMesh(Engine::Mesh& mesh, Engine::CanvasRenderer& canvasRenderer, bool useTrail);
void ClearMesh(Engine::Mesh& mesh, bool useTrail);

/// Bakes what the camera sees into `mesh`, transformed by `matrix`, and hands it to the canvas renderer with the
/// particle renderer's materials. What 16-bit indices cannot address is left out, trails first, with one warning.
void UpdateMesh(Engine::Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                Engine::CanvasRenderer& canvasRenderer, int additionalChannels, bool useTrail,
                bool drawTrailInFrontOfCore);
/// The particles alone, as one sub-mesh.
void UpdateCoreMesh(Engine::Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                    const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                    Engine::CanvasRenderer& canvasRenderer);
/// Particles and trails as two sub-meshes, of which the second is drawn over the first.
void UpdateCombineMesh(Engine::Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                       const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                       Engine::CanvasRenderer& canvasRenderer, int additionalChannels, bool drawTrailInFrontOfCore);

/// The layout for so many floats of custom data: stream 0, and then texture coordinate n in stream n.
Engine::PooledList<Engine::VertexChannel> CalcChannelsToUse(int additionalChannels);
/// How many of them one texture coordinate takes: from 1 to 4.
int CalcDimension(int additionalChannels);
/// Throws an `InvalidOperationError` unless `i` is 1, 2 or 3.
Engine::VertexAttribute GetTexCoord(int i);

/// Both give the first part's vertices and then the second's, valid until their next call.
std::span<const DefaultVertexLayout> GenerateDefaultVertexData(const Engine::Matrix4& matrix, MeshPart first,
                                                               MeshPart second);
std::span<const float> GenerateUVDataList(const Engine::VertexChannel& channel, MeshPart first, MeshPart second);
/// Appends `channel.dimension` floats for each vertex: zeros where the part has no such channel.
void AddUVData(std::vector<float>& data, const Engine::VertexChannel& channel, MeshPart part);
/// Fills the stream of one extra texture coordinate. `mesh` must be laid out for both parts.
void SetUVData(Engine::Mesh& mesh, const Engine::VertexChannel& channel, MeshPart first, MeshPart second);

}  // namespace Pavik::EffectMaterialGenerator::CanvasMeshGenerator
