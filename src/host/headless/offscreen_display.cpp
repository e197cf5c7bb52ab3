/*
 * Draws into an off-screen GL window and reads the result back as a bitmap or a PNG file.
 */
#include "host/headless/offscreen_display.h"

#include <GLES3/gl3.h>

#include "host/headless/png_file.h"
#include "host/sdl/gl_window.h"
#include "host/sdl/screen_fit.h"

namespace Engine {

OffscreenDisplay::OffscreenDisplay(PixelSize size, const Host& host)
    : _window(std::make_unique<GlWindow>(GlWindow::Kind::OffScreen, size)), _size(size), _host(host) {}

// Defined here because the header only declares GlWindow, and unique_ptr needs the whole type to
// delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Bitmap OffscreenDisplay::ReadPixels() const {
  Bitmap bitmap(_size);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Makes the picture opaque, whatever alpha the drawing left behind.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const { Engine::SavePng(ReadPixels(), file); }

std::optional<Viewport> OffscreenDisplay::BeginFrame() {
  return _isDrawing ? std::optional(ViewportFor(_size, _host.GetScreen())) : std::nullopt;
}

// There is no swap here, so this waits until the drawing is complete.
void OffscreenDisplay::Present() { glFinish(); }

}  // namespace Engine
