/*
 * Breaks text into lines, measures them, and appends a quad for each glyph that has something to
 * show. Measuring and drawing share the line breaking and the walk of the pen, so measured widths
 * agree with where glyphs are placed. The lines are views into the caller's text, which has to
 * outlive them. The pen moves in ems, and is scaled by the style's size when it is handed on.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/core/pooled_list.h"
#include "engine/core/utf8.h"
#include "engine/render/typeface.h"

namespace Engine {
namespace {

struct Line {
  std::string_view text;
  float width;
};

/// Visits each character with the position of its pen, and returns the width.
template <class Visit>
float WalkLine(std::string_view text, const TextStyle& style, Visit visit) {
  Typeface& typeface = Typeface::Current();
  float pen = 0;
  char32_t previous = 0;
  while (!text.empty()) {
    const char32_t character = TakeCodePoint(text);
    const bool isFixed = style.hasFixedDigits && character >= '0' && character <= '9';
    const float advance = typeface.Advance(character);
    const float cell = isFixed ? typeface.DigitAdvance() : advance;
    // Fixed digits turn kerning off for all characters, so that a changed digit cannot shift what
    // follows it.
    if (previous && !style.hasFixedDigits) pen += typeface.Kerning(previous, character);
    // Centres a digit in its cell: an advance of 0.4 in a cell of 0.6 moves it 0.1 em to the
    // right.
    visit(character, (pen + (cell - advance) / 2) * style.size);
    pen += cell;
    previous = character;
  }
  return pen * style.size;
}

Line Measure(std::string_view text, const TextStyle& style) {
  return {text, WalkLine(text, style, [](char32_t, float) {})};
}

/// The longest run of whole words that fits; a word wider than the box gets a line of its own.
Line FirstLine(std::string_view paragraph, const TextStyle& style, float boxWidth) {
  if (!style.wraps) return Measure(paragraph, style);
  Line line = Measure(paragraph.substr(0, paragraph.find(' ')), style);
  while (line.text.size() < paragraph.size()) {
    // Starts past the space that ended the line: "a bb cc" is tried as "a", then "a bb", then
    // whole. With no further space, `find` returns npos and `substr` takes the entire paragraph.
    const Line longer = Measure(paragraph.substr(0, paragraph.find(' ', line.text.size() + 1)), style);
    if (longer.width > boxWidth) break;
    line = longer;
  }
  return line;
}

// Yields at least one line, even for empty text; `MeasureText` and `HeightOf` rely on that.
PooledList<Line> BreakLines(std::string_view text, const TextStyle& style, float boxWidth) {
  PooledList<Line> lines;
  while (true) {
    lines.push_back(FirstLine(text.substr(0, text.find('\n')), style, boxWidth));
    if (lines.back().text.size() == text.size()) return lines;
    // Drops the newline or space at the break as well. Text that ends in a newline thus gets an
    // empty last line.
    text.remove_prefix(lines.back().text.size() + 1);
  }
}

float LineStep(const TextStyle& style) { return Typeface::LineHeight * style.lineSpacing * style.size; }

float HeightOf(size_t lineCount, const TextStyle& style) {
  return Typeface::CapitalHeight * style.size + static_cast<float>(lineCount - 1) * LineStep(style);
}

}  // namespace

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
  type.Field("size", &TextStyle::size)
      .Field("alignment", &TextStyle::alignment)
      .Field("wraps", &TextStyle::wraps)
      .Field("fixedDigits", &TextStyle::hasFixedDigits)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("outline", &TextStyle::outlineWidth)
      .Field("outlineColor", &TextStyle::outlineColor);
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, float boxWidth) {
  const auto lines = BreakLines(text, style, boxWidth);
  return {std::ranges::max(lines, {}, &Line::width).width, HeightOf(lines.size(), style)};
}

void AppendText(std::vector<Quad>& quads, std::string_view text, const TextStyle& style, Color color,
                const Matrix4& toWorld, const Rect& box, float pixelsPerUnit) {
  const auto lines = BreakLines(text, style, box.size.x);
  const float height = HeightOf(lines.size(), style);
  // The top of the first line's capitals, with y pointing up: in a box from 0 to 100, text 40 high
  // aligned at 0.5 has its top at 70 and its last baseline at 30.
  const float top = box.position.y + (box.size.y - height) * style.alignment.y + height;
  const int pixelsPerEm = std::clamp(SaturatingCast(std::round(style.size * pixelsPerUnit)), 4, 400);

  const auto appendGlyphs = [&](int outlinePixels, Color tint) {
    float baseline = top - Typeface::CapitalHeight * style.size;
    for (const Line& line : lines) {
      const float left = box.position.x + (box.size.x - line.width) * style.alignment.x;
      WalkLine(line.text, style, [&](char32_t character, float pen) {
        if (character == ' ' || Typeface::Current().Advance(character) == 0) return;
        const auto [region, em] = Typeface::Current().GetGlyph(character, pixelsPerEm, outlinePixels);
        const Rect place{Vector2(left + pen, baseline) + em.position * style.size, em.size * style.size};
        quads.push_back(Quad::From(toWorld, place, region.texture, region.uv, Pixel::Premultiplied(tint)));
      });
      baseline -= LineStep(style);
    }
  };
  // The outlines of all lines are appended before any letter, so that no outline comes after a
  // neighbouring letter.
  if (style.outlineWidth > 0) {
    // Outlines overlap each other and the letters, so they fade faster in order not to show through.
    const float fade = color.a * color.a * color.a;
    // A thin outline still gets one pixel. `GetGlyph` packs this number into the 12 bits below the
    // em's pixels, so the upper limit has to stay under 4096.
    appendGlyphs(std::clamp(SaturatingCast(std::round(style.outlineWidth * pixelsPerUnit)), 1, 64),
                 style.outlineColor.WithAlpha(style.outlineColor.a * fade));
  }
  appendGlyphs(0, color);
}

}  // namespace Engine
