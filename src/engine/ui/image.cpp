/*
 * Turns a sprite or plain colour into quads for its rectangle, with the fill amount cutting off
 * the right side. Setters drop the cached quads only when the value changes.
 */
#include "engine/ui/image.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>().Field("sprite", &Image::_sprite).Field("fillAmount", &Image::_fillAmount);
}

void Image::SetSprite(const Handle<Sprite>& sprite) {
  if (std::exchange(_sprite, sprite) != sprite) SetDirty();
}

void Image::SetFillAmount(float amount) {
  if (std::exchange(_fillAmount, amount) != amount) SetDirty();
}

void Image::Prepare(float pixelsPerUnit, PrepareFor use) const {
  if (_sprite) _sprite->Prepare(pixelsPerUnit, Zoom(), use);
}

// The smaller ratio counts: a 100 by 50 sprite in a 200 by 200 box gives min(2, 4) = 2.
float Image::Zoom() const {
  if (!_sprite || _sprite->Border() != Vector4(0)) return 1;
  const Vector2 zoom = GetRectTransform().LocalRect().size / _sprite->Size();
  return std::min(zoom.x, zoom.y);
}

void Image::OnPopulateMesh(std::vector<Quad>& quads, Color color, float pixelsPerUnit) {
  Rect box = GetRectTransform().LocalRect();
  const Vector4 border = _sprite ? _sprite->Border() : Vector4(0);
  const Vector2 natural = _sprite ? _sprite->Size() : Vector2(1);
  const bool isSliced = border != Vector4(0);
  AtlasRegion region = _sprite ? _sprite->Region(pixelsPerUnit, Zoom()) : Atlas::Current().White();

  box.size.x *= Clamp01(_fillAmount);
  // Narrowing the texture along with the box crops the sprite instead of squeezing it; a sliced
  // one keeps its whole region.
  if (!isSliced) region.uv.size.x *= Clamp01(_fillAmount);
  // Dividing by the sprite's size makes the border a fraction: 10 of 100 becomes 0.1.
  AppendNineSlice(quads, GetTransform().LocalToWorld(), box, region, border / Vector4(natural, natural), border,
                  Pixel::Premultiplied(color));
}

}  // namespace Engine
