#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;

struct QuadVertex {
  Vector3 position;
  Vector2 uv;
  /// Premultiplied.
  Pixel color;
};

/// In world space: bottom left, top left, top right, bottom right.
struct Quad {
  std::array<QuadVertex, 4> corners;
  Texture* texture = nullptr;

  /// `uv` is a rectangle of the texture, and `box` one of the space that `toWorld` starts from.
  static Quad From(const Matrix4& toWorld, const Rect& box, Texture* texture, const Rect& uv, Pixel color);
};

struct StencilState {
  Comparison comparison = Comparison::Disabled;
  StencilOperation operation = StencilOperation::Keep;
  int reference = 0;
  int readMask = 255;
  int writeMask = 255;
  bool writesColor = true;

  bool operator==(const StencilState&) const = default;
};

/// How the world is seen for one part of a frame: through a camera, or as the screen itself.
struct View {
  /// Null for the screen.
  const Camera* camera = nullptr;
  Matrix4 worldToView;
  Matrix4 viewToClip;
  float pixelsPerUnit = 1;
};

/// What one view shows, in order. Quads that follow each other with the same texture and stencil become one batch.
class DrawList {
 public:
  struct Batch {
    StencilState stencil;
    Texture* texture = nullptr;
    int firstQuad = 0;
    int quadCount = 0;

    const Mesh* mesh = nullptr;
    SubMesh subMesh;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    Matrix4 toWorld;
    int texCoordCount = Mesh::TexCoordCount;
  };

  void Begin(const View& view);
  const View& GetView() const { return _view; }

  void SetStencil(const StencilState& stencil) { _stencil = stencil; }
  void Add(const Quad& quad);
  void Add(std::span<const Quad> quads);
  /// What is passed must last until the list has been drawn. The shader is given only the first
  /// `texCoordCount` texture coordinates.
  void Add(const Mesh& mesh, int subMesh, const Matrix4& toWorld, const Material& material,
           const PropertyBlock* overrides = nullptr, int texCoordCount = Mesh::TexCoordCount);

  std::span<const Batch> Batches() const { return _batches; }
  std::span<const QuadVertex> Vertices() const { return _vertices; }

 private:
  View _view;
  StencilState _stencil;
  std::vector<Batch> _batches;
  std::vector<QuadVertex> _vertices;
};

/// Quads that are built again only when what they were made from has changed.
class QuadCache {
 public:
  void Invalidate() { _key = {}; }

  template <class Build>
  std::span<const Quad> Get(uint32_t transformVersion, const View& view, Build build) {
    const Key key{transformVersion, Atlas::Current().Generation(), view.pixelsPerUnit};
    if (key != _key) {
      _quads.clear();
      build(_quads);
      _key = key;
    }
    return _quads;
  }

 private:
  struct Key {
    uint32_t transformVersion = 0;
    uint32_t atlasGeneration = 0;
    float pixelsPerUnit = 0;

    bool operator==(const Key&) const = default;
  };

  Key _key;
  std::vector<Quad> _quads;
};

/// Stretches an image over `box` and keeps its border. `border` is in fractions of the image, and `borderSize` in the
/// box's units: left, bottom, right, top. A box too small for its border shrinks it.
void AppendNineSlice(std::vector<Quad>& quads, const Matrix4& toWorld, const Rect& box, const AtlasRegion& region,
                     Vector4 border, Vector4 borderSize, Pixel color);

}  // namespace Engine
