#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// A component that flips the sprite of the renderer on its object through frames. Their pictures are drawn ahead for
/// later whenever the renderer's are prepared, so that each is read, not drawn, when it is first shown.
class SpriteFrames {
 public:
  virtual void ForEachFrame(const std::function<void(const Sprite&)>& visit) const = 0;

 protected:
  ~SpriteFrames() = default;
};

/// Shows a sprite in the world. Given a "size" it is stretched to that, nine-sliced if the sprite has a border.
class SpriteRenderer final : public Drawable {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  const Handle<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Handle<Sprite>& sprite);
  Color GetColor() const { return _color; }
  void SetColor(Color color);

  void Draw(DrawList& list) override;
  void Prepare(const View& view, const SceneObject& part, PrepareFor use) const override;

 private:
  /// What its sprite is magnified by.
  float Zoom() const;
  void BuildQuads(std::vector<Quad>& quads, const View& view) const;

  Handle<Sprite> _sprite;
  Color _color = Color::White();
  Vector2 _size;
  QuadCache _quads;
};

}  // namespace Engine
