#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <span>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/leaks_ignored.h"
#include "engine/render/picture_cache.h"

namespace Engine {
namespace {

/// Leaves the numbers alone if the element lacks the attribute.
void ReadNumbers(std::string_view element, std::string_view attribute, std::span<float> numbers) {
  const std::string opening = fmt::format(" {}=\"", attribute);
  const size_t start = element.find(opening);
  if (start == std::string_view::npos) return;
  const char* next = element.data() + start + opening.size();
  for (float& number : numbers) {
    const auto [end, error] = std::from_chars(next, element.data() + element.size(), number);
    if (error != std::errc() || !std::isfinite(number)) {
      throw FormatError(fmt::format("{}: expected {} numbers", attribute, numbers.size()));
    }
    next = std::min(end + 1, element.data() + element.size());
  }
}

/// `file` names the picture in what is thrown: the reader may refuse what `Sprite::Load` took.
SDL_Surface* ReadSvg(std::string_view svg, std::string_view file, Vector2 size, float pixelsPerUnit) {
  constexpr float MaxSide = 4096;
  const float scale = std::min(pixelsPerUnit, MaxSide / std::max(size.x, size.y));
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = [&] {
    // The reader keeps what it parsed of a picture that it refuses for having no size, which ends the program.
    const LeaksIgnored readersOwn;
    return IMG_LoadSizedSVG_RW(source, std::max(1, SaturatingCast(std::round(size.x * scale))), 0);
  }();
  SDL_RWclose(source);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) throw AssetError(fmt::format("{}: the SVG reader cannot draw it ({})", file, SDL_GetError()));
  return surface;
}

/// What the SVG reader drew, its rows top first, without a last row that was rounded up.
class DrawnSvg {
 public:
  DrawnSvg(std::string_view svg, std::string_view file, Vector2 size, float pixelsPerUnit)
      : _surface(ReadSvg(svg, file, size, pixelsPerUnit), SDL_FreeSurface) {
    // A height that was rounded up ends in a faint row, which would show as a seam between touching sprites.
    const int rows = std::max(1, SaturatingCast(std::round(size.y * static_cast<float>(_surface->w) / size.x)));
    _rows = std::min(rows, _surface->h);
  }

  PixelSize Size() const { return {_surface->w, _rows}; }

  /// Bottom row first, as a bitmap has it.
  Bitmap ToBitmap() const {
    Bitmap bitmap(Size());
    for (int y = 0; y < _rows; ++y) std::ranges::copy(Row(_rows - 1 - y), &bitmap.At(0, y));
    return bitmap;
  }

  /// Row `y` of what `Atlas::ForPage` makes of the bitmap.
  void PadRow(int y, std::span<Pixel> padded) const {
    if (_rows == 0) {
      std::ranges::fill(padded, Pixel{});
      return;
    }
    Atlas::PadRow(Row(_rows - 1 - std::clamp(y - 1, 0, _rows - 1)), padded);
  }

  /// As `Atlas::ForPage` makes it of the bitmap.
  Bitmap ForPage() const {
    Bitmap padded(Size() + 2);
    for (int y = 0; y < padded.size.y; ++y) {
      PadRow(y, {&padded.At(0, y), static_cast<size_t>(padded.size.x)});
    }
    return padded;
  }

 private:
  std::span<const Pixel> Row(int fromTop) const {
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(fromTop) * _surface->pitch;
    return {reinterpret_cast<const Pixel*>(row), static_cast<size_t>(_surface->w)};
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface;
  int _rows = 0;
};

/// How a picture is kept.
enum class Form : uint8_t {
  /// As the reader drew it, for a texture.
  Plain,
  /// As the atlas holds it (`Atlas::ForPage`), so that reading it is all there is to do.
  ForPage,
};

/// That of the picture of the file with that hash at that scale in that form, as this version of the SVG reader draws
/// it, which is all that its pixels depend on.
PictureCache::Name NameOf(uint64_t contentHash, float scale, Form form) {
  // The reader is linked in from its archive, so it is the version of its header.
  constexpr std::array reader{SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL};
  const uint64_t drawnBy = PictureCache::Hash({reinterpret_cast<const char*>(&reader), sizeof reader}, contentHash);
  const uint64_t drawn = PictureCache::Hash({reinterpret_cast<const char*>(&scale), sizeof scale}, drawnBy);
  return PictureCache::Hash({reinterpret_cast<const char*>(&form), sizeof form}, drawn);
}

}  // namespace

void Sprite::Load(std::string_view contents) {
  _svg = std::make_shared<const std::string>(contents);
  _contentHash = PictureCache::Hash(contents);
  std::string_view root = contents.substr(std::min(contents.find("<svg"), contents.size()));
  root = root.substr(0, root.find('>'));
  ReadNumbers(root, "width", {&_size.x, 1});
  ReadNumbers(root, "height", {&_size.y, 1});
  ReadNumbers(root, "data-pivot", {&_pivot.x, 2});
  ReadNumbers(root, "data-border", {&_border.x, 4});
  ReadNumbers(root, "data-resolution", {&_resolution, 1});
  if (_size.x <= 0 || _size.y <= 0) throw FormatError("expected an svg element with a width and a height");
  if (!(_resolution > 0 && _resolution <= 1)) throw FormatError("expected a data-resolution above 0 and up to 1");
}

Bitmap Sprite::Rasterise(float pixelsPerUnit) const { return DrawnSvg(*_svg, File(), _size, pixelsPerUnit).ToBitmap(); }

std::string Sprite::File() const { return fmt::format("{}.svg", ResourcePath()); }

Bitmap Sprite::Draw(float pixelsPerUnit) const {
  return PictureCache::Current().ReadOrDraw(NameOf(_contentHash, pixelsPerUnit, Form::Plain),
                                            [&] { return Rasterise(pixelsPerUnit); });
}

std::pair<Atlas::Key, float> Sprite::ImageFor(float pixelsPerUnit, float zoom) const {
  const float zoomStep = zoom <= 0.55f ? 0.5f : zoom <= 1.35f ? 1.0f : zoom <= 2.7f ? 2.0f : 4.0f;
  const float scale = pixelsPerUnit * _resolution * zoomStep;
  return {{InstanceId(), SaturatingCast<uint64_t>(std::round(_size.x * scale))}, scale};
}

Bitmap Sprite::DrawForPage(float scale) const {
  return PictureCache::Current().ReadOrDraw(NameOf(_contentHash, scale, Form::ForPage),
                                            [&] { return DrawnSvg(*_svg, File(), _size, scale).ForPage(); });
}

std::function<Bitmap()> Sprite::DrawForPageLater(float scale) const {
  return
      [sprite = Handle<const Sprite>(this), scale] { return sprite ? sprite->DrawForPage(scale) : Atlas::ForPage({}); };
}

const AtlasRegion& Sprite::Region(float pixelsPerUnit, float zoom) const {
  const auto [key, scale] = ImageFor(pixelsPerUnit, zoom);
  const AtlasRegion* known = Atlas::Current().Find(key);
  if (known) return *known;
  return Atlas::Current().Add(key, DrawForPageLater(scale));
}

void Sprite::Prepare(float pixelsPerUnit, float zoom, PrepareFor use) const {
  const auto [key, scale] = ImageFor(pixelsPerUnit, zoom);
  // The thread has what it reads, and a copy of the cache, which shares the folder's accounting.
  const PictureCache& cache = PictureCache::Current();
  const PictureCache::Name name = NameOf(_contentHash, scale, Form::ForPage);
  const auto draw = [svg = _svg, file = File(), size = _size, scale] { return DrawnSvg(*svg, file, size, scale); };
  if (use == PrepareFor::Next) {
    Atlas::Current().Prepare(
        key, [name, cache, draw] { return cache.ReadOrDraw(name, [&] { return draw().ForPage(); }); },
        DrawForPageLater(scale));
  } else if (cache.IsKeeping()) {
    // Written a row at a time, so that the picture is in memory only as the reader drew it.
    Atlas::Current().DrawAhead(key, [name, cache, draw] {
      if (cache.Has(name)) return;
      const DrawnSvg drawn = draw();
      cache.Write(name, drawn.Size() + 2, [&](int y, std::span<Pixel> row) { drawn.PadRow(y, row); });
    });
  }
}

}  // namespace Engine
