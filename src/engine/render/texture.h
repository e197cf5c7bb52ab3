#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace Engine {

class Sprite;

enum class WrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear };

void Describe(TypeBuilder<WrapMode>& type);
void Describe(TypeBuilder<FilterMode>& type);

/// An image for shaders: made at run time, or drawn from a sprite's file, as in {"image": "Art/noise", "wrap":
/// "Repeat"}.
class Texture final : public Asset {
 public:
  /// Pixels on their way to the graphics device, which keeps the only copy.
  struct Patch {
    PixelSize origin;
    Bitmap bitmap;

    Patch(PixelSize patchOrigin, Bitmap pixels) : origin(patchOrigin), bitmap(std::move(pixels)) {}
    Patch(const Patch&) = default;
    Patch& operator=(const Patch&) = default;
    /// So that a growing list of patches moves them, as `Bitmap` says.
    Patch(Patch&&) noexcept = default;
    Patch& operator=(Patch&&) noexcept = default;
  };
  static_assert(std::is_nothrow_move_constructible_v<Patch>);
  struct Copy {
    std::shared_ptr<Texture> from;
    PixelSize fromOrigin;
    PixelSize size;
    PixelSize origin;
  };

  static void Describe(TypeBuilder<Texture>& type);

  explicit Texture(PixelSize size = {1, 1}) : _size(size) {}

  /// That of an image is known once it has been drawn.
  PixelSize Size() const { return _size; }
  WrapMode Wrap() const { return _wrap; }
  void SetWrap(WrapMode wrap) { _wrap = wrap; }
  FilterMode Filter() const { return _filter; }
  void SetFilter(FilterMode filter) { _filter = filter; }

  /// Replaces the pixels from `origin` on.
  void SetPixels(Bitmap bitmap, PixelSize origin = {});
  /// The same with pixels of another texture, copied on the graphics device, which keeps the other until then.
  void CopyPixels(std::shared_ptr<Texture> from, PixelSize fromOrigin, PixelSize size, PixelSize origin);
  /// What makes all of its pixels again, so that the graphics device's copy can be let go of while it is not used.
  void SetRedraw(std::function<Bitmap()> redraw) { _redraw = std::move(redraw); }
  /// Lets the device's copy go if it can be drawn again and has not been drawn with since the frame `since`.
  void UnloadIfUnused(int64_t since);
  bool IsOnDevice() const { return _onDevice != nullptr; }
  /// Whether its pixels are on the graphics device, or on their way there.
  bool HasPixels() const { return _onDevice || !_patches.empty() || !_copies.empty(); }
  /// The frame in which it was last drawn with, 0 if never.
  int64_t LastDrawn() const { return _lastDrawn; }

 private:
  friend class GlDevice;

  void DrawImage();
  /// Makes its pixels again, on their way to the device.
  void Redraw();

  Handle<Sprite> _image;
  PixelSize _size;
  WrapMode _wrap = WrapMode::Clamp;
  FilterMode _filter = FilterMode::Bilinear;
  std::vector<Patch> _patches;
  std::vector<Copy> _copies;
  std::function<Bitmap()> _redraw;
  int64_t _lastDrawn = 0;
  std::shared_ptr<void> _onDevice;
};

}  // namespace Engine
