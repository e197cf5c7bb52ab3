#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class ParticleRenderMode {
  Billboard,
  /// Turned along its velocity, and longer the faster it goes.
  Stretch,
  None
};

/// What a baked vertex carries. UV and the custom data are packed, in the order given, into the texture coordinates.
enum class VertexStream { Position, Color, Normal, UV, Custom1XYZW, Custom2XYZW };

void Describe(TypeBuilder<ParticleRenderMode>& type);

/// Shows the particle system on its object. With a material in slot 0 (particles) or 1 (trails) that part is a mesh;
/// without, it is drawn with the sprites and batches with them.
class ParticleSystemRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  /// The length that a stretched particle gains for each unit of speed.
  float stretch = 0.05f;
  Handle<Sprite> sprite;
  bool isAdditive = false;
  /// Of the particles. Trails always carry a position, a colour and a UV.
  std::vector<VertexStream> vertexStreams{VertexStream::Position, VertexStream::Color, VertexStream::UV};

  /// Fill a mesh with world-space quads that face the camera, or without one, lie in the x-y plane. What 16-bit indices
  /// cannot address is left out.
  void BakeMesh(Mesh& mesh, const Camera* camera) const;
  void BakeTrailsMesh(Mesh& mesh, const Camera* camera) const;

  void Draw(DrawList& list) override;

 private:
  struct Face;
  enum class Part { Particles, Trails };

  template <class Visit>
  void ForEachFace(Part part, const Camera* camera, Visit visit) const;
  void Bake(Part part, Mesh& mesh, const Camera* camera) const;
  void DrawPart(Part part, DrawList& list);

  /// A pair for each camera that has seen it: the lists of a frame are all made before any of them is drawn.
  std::vector<std::pair<const Camera*, std::array<std::shared_ptr<Mesh>, 2>>> _meshes;
};

}  // namespace Engine
