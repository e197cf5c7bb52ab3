#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite over its rectangle, nine-sliced if the sprite has a border; without a sprite, a plain colour. A fill amount
/// below 1 shows only that much of it, from the left.
class Image final : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  const Handle<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Handle<Sprite>& sprite);
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  void Prepare(float pixelsPerUnit, PrepareFor use) const override;

 private:
  /// What its sprite is magnified by.
  float Zoom() const;
  void OnPopulateMesh(std::vector<Quad>& quads, Color color, float pixelsPerUnit) override;

  Handle<Sprite> _sprite;
  float _fillAmount = 1;
};

}  // namespace Engine
