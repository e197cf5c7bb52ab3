/*
 * Bakes particles, and trails if wanted, into one mesh in the canvas's space and gives it to a
 * canvas renderer with matching materials. Without trails the particles are baked straight into
 * the target and moved in place. With trails both are baked into shared scratch meshes, then
 * merged: the layout is set, each stream is filled, and the indices follow as two sub-meshes.
 * Every step of the merge takes the parts in the same order, first and then second, since that
 * order ties vertices, indices and materials together.
 */
#include "effects/canvas/canvas_mesh_generator.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/console.h"

namespace Pavik::EffectMaterialGenerator::CanvasMeshGenerator {
namespace {

using Engine::Mesh;
using Engine::VertexAttribute;

// Three floats of position, four of color and four of texture coordinate make 11 floats, or 44
// bytes. Upload copies these structs as raw bytes, so padding would shift every vertex after the
// first.
static_assert(sizeof(DefaultVertexLayout) == 44);

constexpr int VerticesPerQuad = 4;

struct Scratch {
  Mesh core;
  Mesh trail;
  std::vector<DefaultVertexLayout> vertices;
  std::vector<float> uvs;
  std::vector<uint16_t> indices;
  bool hasWarned = false;

  Scratch() {
    vertices.reserve(VertexCacheCapacity);
    uvs.reserve(VertexCacheCapacity);
    indices.reserve(VertexCacheCapacity);
  }
};

Scratch& Shared() { return Engine::ProcessState<Scratch>(); }

// The flag is shared, so one warning covers all effects and not one for each.
void WarnOfOverflow() {
  if (std::exchange(Shared().hasWarned, true)) return;
  Engine::Console::Warning(
      fmt::format("A UI effect needs more than {} vertices; the rest is left out.", Mesh::MaxVertexCount));
}

// The need is worked out from the particles, at four vertices each, and not from the baked mesh.
void BakeParticles(Mesh& mesh, const Engine::ParticleSystemRenderer& renderer, const Engine::Camera& camera) {
  renderer.BakeMesh(mesh, &camera);
  const auto count = renderer.Owner().GetComponent<Engine::ParticleSystem>()->Particles().size();
  if (count > Mesh::MaxVertexCount / VerticesPerQuad) WarnOfOverflow();
}

// The sizes must be equal to the byte, and nothing is written when they differ. The layout
// therefore has to be set before any stream is filled.
void Upload(Mesh& mesh, int stream, std::span<const std::byte> data) {
  const auto target = std::as_writable_bytes(mesh.Stream(stream));
  if (target.size() != data.size()) throw Engine::InvalidOperationError("The data does not fit the mesh's layout.");
  std::ranges::copy(data, target.begin());
}

/// Appends the triangles that lie within the part, for vertices that now start at `firstVertex`.
Engine::SubMesh AppendIndices(std::vector<uint16_t>& indices, MeshPart part, int firstVertex) {
  const int firstIndex = static_cast<int>(indices.size());
  const auto source = part.mesh.Indices();
  for (size_t i = 0; i + 3 <= source.size(); i += 3) {
    const auto triangle = source.subspan(i, 3);
    // One index beyond the part is enough to drop the whole triangle, so no index refers to a
    // vertex that was not copied.
    if (std::ranges::max(triangle) >= part.vertexCount) continue;
    // With firstVertex 8 the triangle 0, 1, 2 becomes 8, 9, 10. The sum fits 16 bits because the
    // caller keeps both parts together within MaxVertexCount.
    for (const uint16_t index : triangle) indices.push_back(firstVertex + index);
  }
  return {firstIndex, static_cast<int>(indices.size()) - firstIndex};
}

}  // namespace

void Initialize() { Shared(); }

void ResetMesh(Mesh& mesh, Engine::CanvasRenderer& canvasRenderer, bool useTrail) {
  ClearMesh(mesh, useTrail);
  canvasRenderer.mesh = mesh;
  canvasRenderer.materials.resize(1);
}

void ClearMesh(Mesh& mesh, bool useTrail) {
  mesh.Clear();
  // Without trails the scratch meshes are not used, so they are left alone.
  if (!useTrail) return;
  Shared().core.Clear();
  Shared().trail.Clear();
}

void UpdateMesh(Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                Engine::CanvasRenderer& canvasRenderer, int additionalChannels, bool useTrail,
                bool drawTrailInFrontOfCore) {
  Initialize();
  ClearMesh(mesh, useTrail);
  if (!useTrail) return UpdateCoreMesh(mesh, particleSystemRenderer, targetCamera, matrix, canvasRenderer);
  UpdateCombineMesh(mesh, particleSystemRenderer, targetCamera, matrix, canvasRenderer, additionalChannels,
                    drawTrailInFrontOfCore);
}

void UpdateCoreMesh(Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                    const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                    Engine::CanvasRenderer& canvasRenderer) {
  // The mesh keeps the layout that baking gives it; only the positions are rewritten.
  BakeParticles(mesh, particleSystemRenderer, targetCamera);
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
    const Engine::Vector3 position = mesh.Get(VertexAttribute::Position, vertex);
    mesh.Set(VertexAttribute::Position, vertex, {Engine::MultiplyPoint(matrix, position), 1});
  }
  canvasRenderer.mesh = mesh;
  canvasRenderer.materials = {particleSystemRenderer.MaterialAt(0)};
}

void UpdateCombineMesh(Mesh& mesh, const Engine::ParticleSystemRenderer& particleSystemRenderer,
                       const Engine::Camera& targetCamera, const Engine::Matrix4& matrix,
                       Engine::CanvasRenderer& canvasRenderer, int additionalChannels, bool drawTrailInFrontOfCore) {
  Scratch& scratch = Shared();
  BakeParticles(scratch.core, particleSystemRenderer, targetCamera);
  particleSystemRenderer.BakeTrailsMesh(scratch.trail, &targetCamera);

  const MeshPart core{scratch.core};
  // The particles take their room first and the trails get what is left. Were the limit 100, with
  // 80 particle vertices, a trail of 30 would keep its first 20.
  const MeshPart trail{scratch.trail, std::min(scratch.trail.VertexCount(), Mesh::MaxVertexCount - core.vertexCount)};
  if (trail.vertexCount < scratch.trail.VertexCount()) WarnOfOverflow();
  // The first part is drawn first and so ends up behind the second.
  const MeshPart& first = drawTrailInFrontOfCore ? core : trail;
  const MeshPart& second = drawTrailInFrontOfCore ? trail : core;

  const auto layout = CalcChannelsToUse(additionalChannels);
  mesh.SetLayout(layout, first.vertexCount + second.vertexCount);
  Upload(mesh, 0, std::as_bytes(GenerateDefaultVertexData(matrix, first, second)));
  // Stream 0 holds three interleaved channels and has just been filled whole, so only the extra
  // texture coordinates remain.
  for (const Engine::VertexChannel& channel : layout) {
    if (channel.stream != 0) SetUVData(mesh, channel, first, second);
  }

  scratch.indices.clear();
  // The elements of a braced list are evaluated from left to right. The second call relies on
  // this, as its range starts where the first one's indices end.
  const std::array subMeshes{AppendIndices(scratch.indices, first, 0),
                             AppendIndices(scratch.indices, second, first.vertexCount)};
  mesh.SetIndices(scratch.indices);
  mesh.SetSubMeshes(subMeshes);

  // Slot 0 holds the particles' material and slot 1 the trails'. With the trails behind, firstSlot
  // is 1 and the materials are handed over as 1, 0, like the sub-meshes.
  const size_t firstSlot = drawTrailInFrontOfCore ? 0 : 1;
  canvasRenderer.mesh = mesh;
  canvasRenderer.materials = {particleSystemRenderer.MaterialAt(firstSlot),
                              particleSystemRenderer.MaterialAt(1 - firstSlot)};
}

Engine::PooledList<Engine::VertexChannel> CalcChannelsToUse(int additionalChannels) {
  Engine::PooledList<Engine::VertexChannel> layout;
  layout.assign({{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4}, {VertexAttribute::TexCoord0, 4}});
  // Two floats already fit beside the UV in texture coordinate 0. For 7 floats 5 remain:
  // coordinate 1 takes four and coordinate 2 takes one. More than 14 would reach coordinate 4,
  // where GetTexCoord throws.
  for (int n = 1, remaining = std::max(additionalChannels, 2) - 2; remaining > 0; ++n, remaining -= 4) {
    layout.push_back({GetTexCoord(n), CalcDimension(remaining), n});
  }
  return layout;
}

int CalcDimension(int additionalChannels) { return std::clamp(additionalChannels, 1, 4); }

VertexAttribute GetTexCoord(int i) {
  if (i < 1 || i > 3) {
    throw Engine::InvalidOperationError(fmt::format("不正な値{0}をTexCoordとして参照しようとしました", i));
  }
  // Relies on the texture coordinates having consecutive values in the enumeration.
  return static_cast<VertexAttribute>(static_cast<int>(VertexAttribute::TexCoord0) + i);
}

std::span<const DefaultVertexLayout> GenerateDefaultVertexData(const Engine::Matrix4& matrix, MeshPart first,
                                                               MeshPart second) {
  auto& vertices = Shared().vertices;
  vertices.clear();
  for (const auto& [mesh, vertexCount] : {first, second}) {
    // Counts to the part's limit and not to the mesh's own size, which may be larger for a
    // shortened trail.
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
      vertices.push_back({Engine::MultiplyPoint(matrix, mesh.Get(VertexAttribute::Position, vertex)),
                          mesh.Get(VertexAttribute::Color, vertex), mesh.Get(VertexAttribute::TexCoord0, vertex)});
    }
  }
  return vertices;
}

std::span<const float> GenerateUVDataList(const Engine::VertexChannel& channel, MeshPart first, MeshPart second) {
  auto& uvs = Shared().uvs;
  uvs.clear();
  AddUVData(uvs, channel, first);
  AddUVData(uvs, channel, second);
  return uvs;
}

void AddUVData(std::vector<float>& data, const Engine::VertexChannel& channel, MeshPart part) {
  // A dimension that clamping would change lies outside 1 to 4: 5 becomes 4 and is refused.
  if (channel.dimension != CalcDimension(channel.dimension)) throw Engine::InvalidOperationError();
  for (int vertex = 0; vertex < part.vertexCount; ++vertex) {
    const Engine::Vector4 value = part.mesh.Get(channel.attribute, vertex);
    for (int i = 0; i < channel.dimension; ++i) data.push_back(value[i]);
  }
}

// Works because each extra stream holds a single channel: 10 vertices of dimension 2 give 20
// floats, the 80 bytes that Upload expects.
void SetUVData(Mesh& mesh, const Engine::VertexChannel& channel, MeshPart first, MeshPart second) {
  Upload(mesh, channel.stream, std::as_bytes(GenerateUVDataList(channel, first, second)));
}

}  // namespace Pavik::EffectMaterialGenerator::CanvasMeshGenerator
