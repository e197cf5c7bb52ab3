#include "engine/render/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

// Measures come in whole pixels, so they are taken from a very large size.
constexpr int MeasuringSize = 1000;
// No sprite has a negative id.
constexpr int AtlasOwner = -1;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace() {
  Face face(TTF_OpenFont(BRACKLE_FONT_FILE, MeasuringSize), TTF_CloseFont);
  if (!face) throw AssetError(fmt::format("The font cannot be opened: {}", TTF_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

}  // namespace

struct Typeface::Faces {
  Library library;
  Face measuring = OpenFace();
  Face drawing = OpenFace();
};

Typeface& Typeface::Current() { return ProcessState<Typeface>(); }

Typeface::Typeface() : _faces(std::make_unique<Faces>()) {}
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character);
  int advance = 0;
  if (isNew &&
      TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    entry->second = static_cast<float>(advance) / MeasuringSize;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_faces->measuring.get(), left, right)) / MeasuringSize;
}

float Typeface::DigitAdvance() {
  float widest = 0;
  for (char32_t digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, Advance(digit));
  return widest;
}

Typeface::Glyph Typeface::GetGlyph(char32_t character, int pixelsPerEm, int outlinePixels) {
  const uint64_t id = uint64_t{character} << 32 | static_cast<uint32_t>(pixelsPerEm << 12 | outlinePixels);
  Atlas& atlas = Atlas::Current();
  if (const AtlasRegion* known = atlas.Find({AtlasOwner, id})) return {*known, _boxes[id]};

  TTF_Font* face = _faces->drawing.get();
  TTF_SetFontSize(face, pixelsPerEm);
  TTF_SetFontOutline(face, outlinePixels);
  const Bitmap shape = Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})).Trimmed();
  // The empty margin lets the edge pixels be filtered like all others.
  Bitmap bitmap(shape.size + 2);
  for (int y = 0; y < shape.size.y; ++y)
    std::copy_n(&shape.pixels[y * shape.size.x], shape.size.x, &bitmap.At(1, y + 1));

  PixelSize min;
  PixelSize max;
  TTF_SetFontOutline(face, 0);
  TTF_GlyphMetrics32(face, character, &min.x, &max.x, &min.y, &max.y, nullptr);
  const Vector2 size = Vector2(bitmap.size) / static_cast<float>(pixelsPerEm);
  const Vector2 centre = Vector2(min + max) / static_cast<float>(2 * pixelsPerEm);
  return {atlas.Add({AtlasOwner, id}, bitmap), _boxes[id] = {centre - size / 2.0f, size}};
}

}  // namespace Engine
