/*
 * Turns a sprite, its tint and the object's transform into nine-slice quads that are kept between
 * frames. The quads are looked up by the transform's version and the view, so a change to anything
 * else that shapes them has to invalidate them. Drawing and preparing derive the pixels per unit
 * and the zoom in the same way, so that both ask for the same atlas image.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  // Loading writes the fields without going through the setters, so the quads are invalidated
  // afterwards.
  type.Base<Drawable>()
      .Field("sprite", &SpriteRenderer::_sprite)
      .Field("color", &SpriteRenderer::_color)
      .Field("size", &SpriteRenderer::_size)
      .AfterLoad([](SpriteRenderer& renderer) { renderer._quads.Invalidate(); });
}

void SpriteRenderer::SetSprite(const Handle<Sprite>& sprite) {
  // The exchange returns the old sprite, so setting the same one again keeps the quads.
  if (std::exchange(_sprite, sprite) != sprite) _quads.Invalidate();
}

void SpriteRenderer::SetColor(Color color) {
  if (std::exchange(_color, color) != color) _quads.Invalidate();
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite || _color.a <= 0) return;
  const View& view = list.GetView();
  list.Add(_quads.Get(GetTransform().Version(), view, [&](std::vector<Quad>& quads) { BuildQuads(quads, view); }));
}

void SpriteRenderer::Prepare(const View& view, const SceneObject& /*part*/, PrepareFor use) const {
  if (!_sprite) return;
  const float pixelsPerUnit = view.pixelsPerUnit / Sprite::UnitsPerWorldUnit;
  const float zoom = Zoom();
  _sprite->Prepare(pixelsPerUnit, zoom, use);
  for (const auto& component : Owner().Components()) {
    if (const auto* frames = dynamic_cast<const SpriteFrames*>(component.get())) {
      frames->ForEachFrame([&](const Sprite& frame) {
        if (&frame != _sprite.Get()) frame.Prepare(pixelsPerUnit, zoom, PrepareFor::Later);
      });
    }
  }
}

// Needs a sprite, which `Draw` and `Prepare` check for. With a border the size is left out;
// without one, a sprite of 200 by 100 units sized 4 by 1 is stretched by 2 and 1, and the smaller
// counts.
float SpriteRenderer::Zoom() const {
  const Vector2 natural = _sprite->Size() / Sprite::UnitsPerWorldUnit;
  const Vector2 size = _size == Vector2(0) ? natural : _size;
  const Vector2 zoom =
      glm::abs(Vector2(GetTransform().WorldScale())) * (_sprite->Border() == Vector4(0) ? size / natural : Vector2(1));
  return std::min(zoom.x, zoom.y);
}

void SpriteRenderer::BuildQuads(std::vector<Quad>& quads, const View& view) const {
  const Vector2 natural = _sprite->Size() / Sprite::UnitsPerWorldUnit;
  const Vector2 size = _size == Vector2(0) ? natural : _size;
  const Vector4 border = _sprite->Border();
  const AtlasRegion& region = _sprite->Region(view.pixelsPerUnit / Sprite::UnitsPerWorldUnit, Zoom());
  // With a pivot of 0.5, a 2 by 1 sprite starts at (-1, -0.5). A border of 20 on a picture 200
  // wide is 0.1 of the picture and 0.2 world units.
  AppendNineSlice(quads, GetTransform().LocalToWorld(), {-size * _sprite->Pivot(), size}, region,
                  border / Vector4(_sprite->Size(), _sprite->Size()), border / Sprite::UnitsPerWorldUnit,
                  Pixel::Premultiplied(_color));
}

}  // namespace Engine
