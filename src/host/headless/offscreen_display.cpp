#include "host/headless/offscreen_display.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/errors.h"
#include "host/sdl/gl_window.h"
#include "host/sdl/screen_fit.h"

namespace Engine {

OffscreenDisplay::OffscreenDisplay(PixelSize size, const Host& host)
    : _window(std::make_unique<GlWindow>(GlWindow::Kind::OffScreen, size)), _size(size), _host(host) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Bitmap OffscreenDisplay::ReadPixels() const {
  Bitmap bitmap(_size);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const {
  Bitmap bitmap = ReadPixels();
  for (int y = 0; y < _size.y / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, _size.y - 1 - y));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), _size.x, _size.y, 32, _size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw IoError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

std::optional<Viewport> OffscreenDisplay::BeginFrame() {
  return _isDrawing ? std::optional(ViewportFor(_size, _host.GetScreen())) : std::nullopt;
}

void OffscreenDisplay::Present() { glFinish(); }

}  // namespace Engine
