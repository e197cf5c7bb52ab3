#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

struct TextStyle {
  /// The em, in the box's units.
  float size = 32;
  /// Where the text stands in its box: (0, 0) is the bottom left.
  Vector2 alignment{0.5f};
  bool wraps = false;
  /// Gives every digit the same width, so that a counter does not jitter.
  bool hasFixedDigits = false;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  static void Describe(TypeBuilder<TextStyle>& type);
};

/// The width of the widest line, and the height from the top of the first line's capitals to the last baseline.
Vector2 MeasureText(std::string_view text, const TextStyle& style, float boxWidth);

void AppendText(std::vector<Quad>& quads, std::string_view text, const TextStyle& style, Color color,
                const Matrix4& toWorld, const Rect& box, float pixelsPerUnit);

}  // namespace Engine
