#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

/// The image with its alpha premultiplied, inside a border that repeats its edge, so that filtering never reaches a
/// neighbour.
Bitmap PrepareForPage(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  if (bitmap.pixels.empty()) return padded;
  Pixel* to = padded.pixels.data();
  for (int y = -1; y <= bitmap.size.y; ++y) {
    const Pixel* row = &bitmap.pixels[std::clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x];
    for (int x = -1, last = bitmap.size.x - 1; x <= last + 1; ++x) {
      const auto [r, g, b, a] = row[x < 0 ? 0 : x > last ? last : x];
      *to++ = {static_cast<uint8_t>(r * a / 255), static_cast<uint8_t>(g * a / 255), static_cast<uint8_t>(b * a / 255),
               a};
    }
  }
  return padded;
}

}  // namespace

Atlas& Atlas::Current() { return ProcessState<Atlas>(); }

void Atlas::BeginFrame(PixelSize viewport) {
  // The allowance is on top of what a single frame needs, so a busy screen cannot make the atlas thrash.
  if (_areaAfterRefill == 0) _areaAfterRefill = _area;
  const bool isTooLarge = _area > _areaAfterRefill + int64_t{_pageSide} * _pageSide;
  if (viewport == _viewport && !isTooLarge) return;
  *this = Atlas(viewport, _generation + 1);
}

const AtlasRegion* Atlas::Find(Key key) const {
  const auto found = _regions.find(key);
  return found == _regions.end() ? nullptr : &found->second;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& bitmap) {
  const auto [texture, origin] = Allocate(bitmap.size + 2);
  texture->SetPixels(PrepareForPage(bitmap), origin);
  const Vector2 extent = texture->Size();
  return _regions[key] = {texture, {Vector2(origin + 1) / extent, Vector2(bitmap.size) / extent}, bitmap.size};
}

AtlasRegion Atlas::White() {
  const AtlasRegion* known = Find({});
  return known ? *known : Add({}, Bitmap({2, 2}, Pixel::From(Color::White())));
}

std::pair<Texture*, PixelSize> Atlas::Allocate(PixelSize size) {
  if (size.x > _pageSide || size.y > _pageSide / 3) return {&AddTexture(size), {}};

  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    return candidate.next.x + size.x <= _pageSide && candidate.height >= size.y &&
           candidate.height <= size.y * 3 / 2 + 4;
  });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? _pageSide : _shelves.back().next.y + _shelves.back().height;
    _shelves.push_back(top + size.y <= _pageSide ? Shelf{_shelves.back().page, {0, top}, size.y}
                                                 : Shelf{&AddTexture(PixelSize(_pageSide)), {}, size.y});
    shelf = _shelves.end() - 1;
  }
  return {shelf->page, std::exchange(shelf->next, shelf->next + PixelSize(size.x, 0))};
}

Texture& Atlas::AddTexture(PixelSize size) {
  _area += int64_t{size.x} * size.y;
  return *_textures.emplace_back(std::make_shared<Texture>(size));
}

}  // namespace Engine
