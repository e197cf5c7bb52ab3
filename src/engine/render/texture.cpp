/*
 * Queues pixels for a texture as patches and copies, and makes them again on demand. A texture
 * with an image is given its redraw function after loading, and takes its size from the bitmap
 * which that returns. Unloading drops the queued pixels along with the device's copy, since a
 * redraw supplies them all.
 */
#include "engine/render/texture.h"

#include "engine/render/sprite.h"

namespace Engine {

void Describe(TypeBuilder<WrapMode>& type) {
  type.Values({{"Repeat", WrapMode::Repeat}, {"Clamp", WrapMode::Clamp}, {"Mirror", WrapMode::Mirror}});
}

void Describe(TypeBuilder<FilterMode>& type) {
  type.Values({{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
}

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>()
      .Field("image", &Texture::_image)
      .Field("wrap", &Texture::_wrap)
      .Field("filter", &Texture::_filter)
      .AfterLoad(&Texture::DrawImage);
}

namespace {

void CheckFits(PixelSize origin, PixelSize size, PixelSize within) {
  const PixelSize end = origin + size;
  if (origin.x < 0 || origin.y < 0 || end.x > within.x || end.y > within.y) {
    throw OutOfRangeError("The pixels do not fit into the texture.");
  }
}

}  // namespace

void Texture::SetPixels(Bitmap bitmap, PixelSize origin) {
  CheckFits(origin, bitmap.size, _size);
  // A bitmap of the full size fits only at (0, 0), so it covers everything queued before it.
  if (bitmap.size == _size) {
    _patches.clear();
    _copies.clear();
  }
  _patches.push_back({origin, std::move(bitmap)});
}

void Texture::CopyPixels(std::shared_ptr<Texture> from, PixelSize fromOrigin, PixelSize size, PixelSize origin) {
  CheckFits(origin, size, _size);
  CheckFits(fromOrigin, size, from->Size());
  _copies.push_back({std::move(from), fromOrigin, size, origin});
}

void Texture::UnloadIfUnused(int64_t since) {
  // Without a redraw function the pixels could not be made again, so they stay.
  if (!_redraw || _lastDrawn >= since) return;
  _onDevice.reset();
  _patches.clear();
  _copies.clear();
}

void Texture::DrawImage() {
  if (!_image) return;
  // It is drawn when it is first used, and again whenever it has been let go of since.
  _redraw = [image = _image] { return image ? image->Draw(image->Resolution()) : Bitmap({1, 1}); };
  _onDevice.reset();
  _patches.clear();
}

void Texture::Redraw() {
  Bitmap bitmap = _redraw();
  // Has to precede `SetPixels`, which checks the bitmap against this size.
  if (_image) _size = bitmap.size;
  SetPixels(std::move(bitmap));
}

}  // namespace Engine
