/*
 * Converts colours between RGB and hue, saturation and value, counting the hue in sixths of a
 * turn.
 */
#include "framework/math/qn_engine_math_helper.h"

#include <algorithm>

namespace Quarn::Core::QnEngineMathHelper {

QnFloat3 ToHSV(Engine::Color color) {
  const auto [min, max] = std::minmax({color.r, color.g, color.b});
  const float chroma = max - min;
  // Grey has no hue, and black no saturation either; leaving here avoids dividing by zero.
  if (chroma == 0 || max == 0) return {0, 0, max};
  const float sixths = max == color.r   ? (color.g - color.b) / chroma
                       : max == color.g ? (color.b - color.r) / chroma + 2
                                        : (color.r - color.g) / chroma + 4;
  // Magenta gives -1 sixth, which Repeat wraps to 5/6.
  return {QnMathf::Repeat(sixths / 6, 1), chroma / max, max};
}

Engine::Color ToRGB(QnFloat3 hsv) {
  const auto channel = [hsv](float sixthsAhead) {
    // For pure red, k is 5, 3 and 1, which gives 1, 0 and 0.
    const float k = QnMathf::Repeat(hsv.X * 6 + sixthsAhead, 6);
    return hsv.Z * (1 - hsv.Y * QnMathf::Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace Quarn::Core::QnEngineMathHelper
