#pragma once

#include <algorithm>

#include "engine/platform/display.h"
#include "engine/platform/host.h"

namespace Engine {

/// The screen that the game sees in a window: 750 wide and, following the window's shape, 1334 to 1624 high.
inline Screen ScreenFor(PixelSize window) {
  const float height = 750.0f * static_cast<float>(window.y) / static_cast<float>(std::max(window.x, 1));
  return {{750, std::clamp(std::round(height), 1334.0f, 1624.0f)}};
}

/// The largest part of the window that has the screen's shape, in its middle.
inline Viewport ViewportFor(PixelSize window, const Screen& screen) {
  const Vector2 ratio = Vector2(window) / screen.size;
  const PixelSize size = glm::max(glm::round(screen.size * std::min(ratio.x, ratio.y)), 1.0f);
  return {(window - size) / 2, size};
}

}  // namespace Engine
