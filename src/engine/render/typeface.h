#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/render/atlas.h"

namespace Engine {

/// The program's one typeface. Measures are in ems, and do not depend on the size at which text is drawn. A font file
/// that cannot be read, or a glyph that cannot be drawn, is an `AssetError` that names the file.
class Typeface {
 public:
  struct Glyph {
    AtlasRegion region;
    /// From the pen, on the baseline.
    Rect box;
  };

  static constexpr float LineHeight = 1.25f;
  static constexpr float CapitalHeight = 0.7f;

  static Typeface& Current();

  /// The font that the program was built with.
  Typeface();
  explicit Typeface(const std::filesystem::path& fontFile);
  ~Typeface();

  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// That of the widest digit.
  float DigitAdvance();

  /// With an outline above 0, the band of that width around the glyph's edge.
  Glyph GetGlyph(char32_t character, int pixelsPerEm, int outlinePixels);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  std::map<char32_t, float> _advances;
  std::map<uint64_t, Rect> _boxes;
};

}  // namespace Engine
