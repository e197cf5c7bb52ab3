/*
 * Turns float colours into 8-bit pixels, and allocates and crops bitmaps whose rows lie packed one
 * after another.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace Engine {

Pixel Pixel::From(Color color) {
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128.
  const auto byte = [](float value) { return SaturatingCast<uint8_t>(value * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixel Pixel::Premultiplied(Color color, bool isAdditive) {
  const float alpha = Clamp01(color.a);
  return From({color.r * alpha, color.g * alpha, color.b * alpha, isAdditive ? 0 : alpha});
}

Bitmap::Bitmap(PixelSize bitmapSize, Pixel fill) : size(bitmapSize) {
  constexpr int MaxSide = 16384;
  // Must come before the allocation, where a negative side would convert to a huge size_t.
  if (size.x < 0 || size.y < 0 || size.x > MaxSide || size.y > MaxSide) throw OutOfRangeError("Unusable image size.");
  pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::Trimmed() const {
  // Starts inverted, so that a bitmap with no visible pixel leaves `end - min` negative, which is
  // clamped to an empty result.
  PixelSize min = size;
  PixelSize end(0);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      // `end` is exclusive; rows ascend, so its y needs no max.
      end = {std::max(end.x, x + 1), y + 1};
    }
  }
  Bitmap trimmed(glm::max(end - min, 0));
  for (int y = 0; y < trimmed.size.y; ++y) {
    std::copy_n(&pixels[(min.y + y) * size.x + min.x], trimmed.size.x, &trimmed.At(0, y));
  }
  return trimmed;
}

}  // namespace Engine
