#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/platform/display.h"

namespace Engine {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  /// The colour times its alpha. With `isAdditive` the alpha is then dropped, so that it adds to what lies below.
  static Pixel Premultiplied(Color color, bool isAdditive = false);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, the bottom row first.
struct Bitmap {
  PixelSize size;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(PixelSize bitmapSize, Pixel fill = {});
  Bitmap(const Bitmap&) = default;
  Bitmap& operator=(const Bitmap&) = default;
  // The vectors of the maths library may throw as they are copied, which would have a growing std::vector copy every
  // picture it holds instead of moving it.
  Bitmap(Bitmap&&) noexcept = default;
  Bitmap& operator=(Bitmap&&) noexcept = default;

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[y * size.x + x]; }

  /// Without its empty margins.
  Bitmap Trimmed() const;
};

static_assert(std::is_nothrow_move_constructible_v<Bitmap>);

}  // namespace Engine
