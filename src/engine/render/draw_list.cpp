/*
 * Collects what a view shows as an ordered list of batches, with the corners of all quads in one
 * vertex array. `Begin` starts a list over, after which each added quad or mesh takes the stencil
 * set at that moment. Quads refer to their corners by position in the array, while mesh batches
 * keep pointers to what they draw. The nine-slice helper only builds quads, which are added to a
 * list separately.
 */
#include "engine/render/draw_list.h"

namespace Engine {

Quad Quad::From(const Matrix4& toWorld, const Rect& box, Texture* texture, const Rect& uv, Pixel color) {
  // The matrix's first two columns are the box's axes in world space, rotation and scale included,
  // so one transformed point and two scaled columns give all four corners.
  const Vector3 origin = MultiplyPoint(toWorld, {box.position, 0});
  const Vector3 right = toWorld[0] * box.size.x;
  const Vector3 up = toWorld[1] * box.size.y;
  const Vector2 min = uv.Min();
  const Vector2 max = uv.Max();
  return {{{{origin, min, color},
            {origin + up, {min.x, max.y}, color},
            {origin + up + right, max, color},
            {origin + right, {max.x, min.y}, color}}},
          texture};
}

void DrawList::Begin(const View& view) {
  _view = view;
  // A stencil left from the previous view would otherwise apply to the first batches of this one.
  _stencil = {};
  _batches.clear();
  _vertices.clear();
}

void DrawList::Add(const Quad& quad) {
  // Only the last batch is compared, since joining an earlier one would draw the quad out of
  // order.
  if (_batches.empty() || _batches.back().texture != quad.texture || _batches.back().stencil != _stencil) {
    // Each quad has four vertices, so 12 vertices already stored make this quad number 3.
    _batches.push_back(
        {.stencil = _stencil, .texture = quad.texture, .firstQuad = static_cast<int>(_vertices.size() / 4)});
  }
  ++_batches.back().quadCount;
  // One by one, which costs less than inserting the four as a range; a frame adds hundreds of quads.
  for (const QuadVertex& corner : quad.corners) _vertices.push_back(corner);
}

void DrawList::Add(std::span<const Quad> quads) {
  for (const Quad& quad : quads) Add(quad);
}

void DrawList::Add(const Mesh& mesh, int subMesh, const Matrix4& toWorld, const Material& material,
                   const PropertyBlock* overrides, int texCoordCount) {
  // A mesh may have fewer submeshes than the caller asks for; a missing or empty one adds no
  // batch.
  if (subMesh >= std::ssize(mesh.SubMeshes()) || mesh.SubMeshes()[subMesh].indexCount == 0) return;
  _batches.push_back({.stencil = _stencil,
                      .mesh = &mesh,
                      .subMesh = mesh.SubMeshes()[subMesh],
                      .material = &material,
                      .overrides = overrides,
                      .toWorld = toWorld,
                      .texCoordCount = texCoordCount});
}

void AppendNineSlice(std::vector<Quad>& quads, const Matrix4& toWorld, const Rect& box, const AtlasRegion& region,
                     Vector4 border, Vector4 borderSize, Pixel color) {
  const Vector2 low(borderSize.x, borderSize.y);
  const Vector2 high(borderSize.z, borderSize.w);
  // Worked out for each axis by itself. Borders of 8 and 12 in a box 10 wide give 0.5, so they
  // shrink to 4 and 6 and meet. The tiny minimum avoids dividing by zero when there is no border.
  const Vector2 fit = glm::clamp(box.size / glm::max(low + high, 1e-6f), 0.0f, 1.0f);
  const std::array points{box.Min(), box.Min() + low * fit, box.Max() - high * fit, box.Max()};
  // The fractions are scaled by the region's own extent, as the image may cover just a part of its
  // texture.
  const std::array uvs{region.uv.Min(), region.uv.Min() + Vector2(border.x, border.y) * region.uv.size,
                       region.uv.Max() - Vector2(border.z, border.w) * region.uv.size, region.uv.Max()};
  const auto cell = [](const std::array<Vector2, 4>& lines, int column, int row) {
    const Vector2 min(lines[column].x, lines[row].y);
    return Rect{min, Vector2(lines[column + 1].x, lines[row + 1].y) - min};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part = cell(points, column, row);
      // Drops the cells of absent borders, and the middle when shrunken borders leave it no room.
      if (part.size.x <= 0 || part.size.y <= 0) continue;
      quads.push_back(Quad::From(toWorld, part, region.texture, cell(uvs, column, row), color));
    }
  }
}

}  // namespace Engine
