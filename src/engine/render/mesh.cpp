/*
 * Keeps vertices as floats in interleaved streams and finds each value from the layout.
 * `SetLayout` comes first, since it sizes the streams and drops the indices; `SetIndices` then
 * checks against the vertex count, and `SetSubMeshes` against the indices. Each checks its input
 * before changing anything, so a rejected call leaves the mesh as it was.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::SetLayout(std::span<const VertexChannel> layout, int vertexCount) {
  const auto isUsable = [](const VertexChannel& channel) {
    return channel.dimension >= 1 && channel.dimension <= 4 && channel.stream >= 0 && channel.stream < StreamCount;
  };
  if (!std::ranges::all_of(layout, isUsable)) throw ArgumentError("A vertex channel is out of range.");
  if (vertexCount < 0 || vertexCount > MaxVertexCount) throw OutOfRangeError("The vertex count is out of range.");
  _layout.assign(layout.begin(), layout.end());
  _vertexCount = vertexCount;
  _strides = {};
  // Dimensions 3 and 4 in stream 0 make a stride of 7, so 10 vertices take 70 floats there.
  for (const VertexChannel& channel : layout) _strides[channel.stream] += channel.dimension;
  for (int stream = 0; stream < StreamCount; ++stream) _streams[stream].assign(_strides[stream] * vertexCount, 0);
  // The old indices might name vertices that no longer exist.
  SetIndices({});
}

int Mesh::Offset(const VertexChannel& channel) const {
  int offset = 0;
  for (const VertexChannel& earlier : _layout) {
    if (earlier == channel) break;
    if (earlier.stream == channel.stream) offset += earlier.dimension;
  }
  return offset;
}

// The vertex is checked even if the attribute is missing, which gives null.
const VertexChannel* Mesh::Find(VertexAttribute attribute, int vertex) const {
  if (vertex < 0 || vertex >= _vertexCount) throw OutOfRangeError("The mesh has no such vertex.");
  const auto found = std::ranges::find(_layout, attribute, &VertexChannel::attribute);
  return found == _layout.end() ? nullptr : &*found;
}

Vector4 Mesh::Get(VertexAttribute attribute, int vertex) const {
  Vector4 value;
  if (const VertexChannel* channel = Find(attribute, vertex)) {
    // Vertex 2 with a stride of 7 and an offset of 3 starts at float 17.
    const int first = vertex * _strides[channel->stream] + Offset(*channel);
    for (int i = 0; i < channel->dimension; ++i) value[i] = _streams[channel->stream][first + i];
  }
  return value;
}

void Mesh::Set(VertexAttribute attribute, int vertex, Vector4 value) {
  if (const VertexChannel* channel = Find(attribute, vertex)) {
    const int first = vertex * _strides[channel->stream] + Offset(*channel);
    for (int i = 0; i < channel->dimension; ++i) _streams[channel->stream][first + i] = value[i];
  }
}

void Mesh::SetIndices(std::span<const uint16_t> indices) {
  // The test for empty comes first because `max` of an empty range is undefined.
  if (!indices.empty() && std::ranges::max(indices) >= _vertexCount) throw OutOfRangeError("An index names no vertex.");
  _indices.assign(indices.begin(), indices.end());
  _subMeshes.assign(1, {0, static_cast<int>(indices.size())});
}

void Mesh::SetSubMeshes(std::span<const SubMesh> subMeshes) {
  for (const auto [first, count] : subMeshes) {
    // Widened to 64 bits, as two large ints could overflow in the sum and slip past the check.
    if (first < 0 || count < 0 || int64_t{first} + count > std::ssize(_indices)) {
      throw OutOfRangeError("A sub-mesh lies outside the indices.");
    }
  }
  _subMeshes.assign(subMeshes.begin(), subMeshes.end());
}

Bounds Mesh::CalculateBounds() const {
  if (_vertexCount == 0) return {};
  const Vector3 first = Get(VertexAttribute::Position, 0);
  // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
  Bounds bounds{first, first};
  for (int vertex = 1; vertex < _vertexCount; ++vertex) bounds.Include(Get(VertexAttribute::Position, vertex));
  return bounds;
}

}  // namespace Engine
