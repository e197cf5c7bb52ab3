#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

enum class VertexAttribute { Position, Color, TexCoord0, TexCoord1, TexCoord2, TexCoord3, Normal };

/// One attribute of a mesh's vertices, as `dimension` floats. Those of one stream are interleaved in the layout's
/// order.
struct VertexChannel {
  VertexAttribute attribute = VertexAttribute::Position;
  int dimension = 3;
  int stream = 0;

  bool operator==(const VertexChannel&) const = default;
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
  int firstIndex = 0;
  int indexCount = 0;
};

/// Triangles from raw buffers. It keeps its storage, so one that is refilled on every frame soon allocates nothing.
class Mesh final : public Asset {
 public:
  static constexpr int StreamCount = 4;
  static constexpr int TexCoordCount = 4;
  static constexpr int MaxVertexCount = 65536;

  static void Describe(TypeBuilder<Mesh>& type) { type.Base<Asset>(); }

  void Clear() { SetLayout({}, 0); }

  /// Makes every vertex zero, and drops the indices.
  void SetLayout(std::span<const VertexChannel> layout, int vertexCount);
  std::span<const VertexChannel> Layout() const { return _layout; }
  int VertexCount() const { return _vertexCount; }

  std::span<float> Stream(int stream) { return _streams.at(stream); }
  std::span<const float> Stream(int stream) const { return _streams.at(stream); }
  /// In floats.
  int Stride(int stream) const { return _strides.at(stream); }
  int Offset(const VertexChannel& channel) const;

  /// Components that the mesh lacks read as zero and are not written.
  Vector4 Get(VertexAttribute attribute, int vertex) const;
  void Set(VertexAttribute attribute, int vertex, Vector4 value);

  /// The indices make one sub-mesh, until `SetSubMeshes`.
  void SetIndices(std::span<const uint16_t> indices);
  std::span<const uint16_t> Indices() const { return _indices; }
  void SetSubMeshes(std::span<const SubMesh> subMeshes);
  std::span<const SubMesh> SubMeshes() const { return _subMeshes; }

  Bounds CalculateBounds() const;

 private:
  const VertexChannel* Find(VertexAttribute attribute, int vertex) const;

  std::vector<VertexChannel> _layout;
  std::array<std::vector<float>, StreamCount> _streams;
  std::array<int, StreamCount> _strides{};
  std::vector<uint16_t> _indices;
  std::vector<SubMesh> _subMeshes{1};
  int _vertexCount = 0;
};

}  // namespace Engine
