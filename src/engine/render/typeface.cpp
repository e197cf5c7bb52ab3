#include "engine/render/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <fmt/core.h>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

// No sprite has a negative id.
constexpr int AtlasOwner = -1;

/// A glyph with its own copy of its outline or pixels.
using GlyphCopy = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

}  // namespace

/// Each part is let go of on its own, so that a font that cannot be opened leaks nothing.
struct Typeface::Faces {
  std::filesystem::path file;
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face{nullptr, FT_Done_Face};
  std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker{nullptr, FT_Stroker_Done};

  explicit Faces(std::filesystem::path fontFile) : file(std::move(fontFile)) {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary), "be read");
    library.reset(newLibrary);
    FT_Face newFace = nullptr;
    Check(FT_New_Face(library.get(), file.c_str(), 0, &newFace), "be opened");
    face.reset(newFace);
    FT_Stroker newStroker = nullptr;
    Check(FT_Stroker_New(library.get(), &newStroker), "be outlined");
    stroker.reset(newStroker);
  }

  /// An `AssetError` that names the file.
  void Check(FT_Error error, std::string_view what) const {
    if (error != 0)
      throw AssetError(fmt::format("{}: the font cannot {} (FreeType error {})", file.string(), what, error));
  }

  float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }
};

Typeface& Typeface::Current() { return ProcessState<Typeface>(); }

Typeface::Typeface() : Typeface(BRACKLE_FONT_FILE) {}
Typeface::Typeface(const std::filesystem::path& fontFile) : _faces(std::make_unique<Faces>(fontFile)) {}
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) {
    // A character that the font lacks has the glyph that stands for missing ones, so only a damaged font fails here.
    const FT_Error error = FT_Load_Char(_faces->face.get(), character, FT_LOAD_NO_SCALE);
    if (error != 0) _advances.erase(entry);
    _faces->Check(error, "give a glyph");
    entry->second = _faces->Ems(_faces->face->glyph->metrics.horiAdvance);
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  FT_Face face = _faces->face.get();
  FT_Vector kerning{};
  if (!FT_HAS_KERNING(face) || FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                                              FT_KERNING_UNSCALED, &kerning) != 0) {
    return 0;
  }
  return _faces->Ems(kerning.x);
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

  FT_Face face = _faces->face.get();
  _faces->Check(FT_Set_Pixel_Sizes(face, 0, pixelsPerEm), "be sized");
  _faces->Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING), "give a glyph");
  FT_Glyph loaded = nullptr;
  _faces->Check(FT_Get_Glyph(face->glyph, &loaded), "give a glyph");
  GlyphCopy glyph(loaded, FT_Done_Glyph);
  // Stroking and rendering replace the glyph, and free the one they were given.
  const auto replace = [&glyph, this](std::string_view what, auto step) {
    FT_Glyph replaced = glyph.release();
    const FT_Error error = step(&replaced);
    glyph.reset(replaced);
    _faces->Check(error, what);
  };
  if (outlinePixels > 0) {
    FT_Stroker_Set(_faces->stroker.get(), FT_Fixed{outlinePixels} * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    replace("be outlined", [this](FT_Glyph* shape) { return FT_Glyph_Stroke(shape, _faces->stroker.get(), true); });
  }
  replace("draw a glyph",
          [](FT_Glyph* shape) { return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, nullptr, true); });

  // Coverage, the top row first, inside an empty margin that lets the edge pixels be filtered like all others.
  const auto& drawn = *reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
  const PixelSize shape(static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows));
  Bitmap bitmap(shape + 2);
  for (int row = 0; row < shape.y; ++row) {
    const uint8_t* coverage = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    Pixel* to = &bitmap.At(1, shape.y - row);
    for (int x = 0; x < shape.x; ++x) to[x] = {255, 255, 255, coverage[x]};
  }

  const Vector2 min = Vector2(drawn.left - 1, drawn.top - shape.y - 1) / static_cast<float>(pixelsPerEm);
  const Vector2 size = Vector2(bitmap.size) / static_cast<float>(pixelsPerEm);
  return {atlas.Add({AtlasOwner, id}, bitmap), _boxes[id] = {min, size}};
}

}  // namespace Engine
