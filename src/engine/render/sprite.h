#pragma once

#include <memory>
#include <string>

#include "engine/render/atlas.h"

namespace Engine {

/// A picture from an SVG file, rasterised at the size it is shown. Its root element may carry
/// data-pivot="x y" (from 0 to 1, the centre by default), data-border="left bottom right top" for nine-slicing, and
/// data-resolution="r" (up to 1, the default) for a soft picture that is drawn at that share of its pixels and
/// magnified, which loses little and keeps a large one from taking much memory. A texture drawn from it takes the same
/// share.
class Sprite final : public Asset {
 public:
  /// How many of the file's units make one unit of the world. On a canvas it is one to one.
  static constexpr float UnitsPerWorldUnit = 100;

  static void Describe(TypeBuilder<Sprite>& type) { type.Base<Asset>().Annotate(FileExtension{".svg"}); }

  Vector2 Size() const { return _size; }
  Vector2 Pivot() const { return _pivot; }
  Vector4 Border() const { return _border; }
  float Resolution() const { return _resolution; }

  /// An `AssetError` that names its file if the SVG reader refuses it, which it may do although the file loaded.
  Bitmap Rasterise(float pixelsPerUnit) const;

  /// Its image in the atlas, for a view with `pixelsPerUnit` in which it is magnified by `zoom`. The zoom is rounded to
  /// a power of two, so that a sprite that grows is not drawn anew on every frame.
  const AtlasRegion& Region(float pixelsPerUnit, float zoom) const;
  /// Has that image drawn on the rasteriser's thread, ahead of its first use.
  void Prepare(float pixelsPerUnit, float zoom, PrepareFor use = PrepareFor::Next) const;
  /// The image at that scale, for a texture, read from the picture cache if it is kept there, and else drawn and kept.
  Bitmap Draw(float pixelsPerUnit) const;

 private:
  /// The image's key in the atlas, and the scale at which it is drawn.
  std::pair<Atlas::Key, float> ImageFor(float pixelsPerUnit, float zoom) const;
  /// The image at that scale as the atlas holds it, read from the picture cache if it is kept there, and else drawn and
  /// kept.
  Bitmap DrawForPage(float scale) const;
  /// What does that while the sprite lasts.
  std::function<Bitmap()> DrawForPageLater(float scale) const;

  void Load(std::string_view contents) override;
  /// For what is thrown about it.
  std::string File() const;

  /// Shared with the drawing of it ahead.
  std::shared_ptr<const std::string> _svg;
  /// Of the file's contents, from which the names of its pictures in the cache follow.
  uint64_t _contentHash = 0;
  Vector2 _size;
  Vector2 _pivot{0.5f};
  Vector4 _border;
  float _resolution = 1;
};

}  // namespace Engine
