#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/host.h"
#include "engine/render/bitmap.h"

namespace Engine {

class GlWindow;

/// A frame buffer without a window. It must outlive the runtime that draws into it.
class OffscreenDisplay final : public Display {
 public:
  OffscreenDisplay(PixelSize size, const Host& host);
  ~OffscreenDisplay() override;

  /// Frames are skipped while it is off, which makes them much quicker.
  void SetDrawing(bool isDrawing) { _isDrawing = isDrawing; }

  /// The last frame that was drawn.
  Bitmap ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const;

  std::optional<Viewport> BeginFrame() override;
  void Present() override;

 private:
  std::unique_ptr<GlWindow> _window;
  PixelSize _size;
  const Host& _host;
  bool _isDrawing = true;
};

}  // namespace Engine
