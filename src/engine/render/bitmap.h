#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/platform/display.h"

struct SDL_Surface;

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

  /// Copies the surface and frees it. Throws SDL's last error for a null one.
  static Bitmap Take(SDL_Surface* surface);

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[y * size.x + x]; }

  /// Without its empty margins.
  Bitmap Trimmed() const;
};

}  // namespace Engine
