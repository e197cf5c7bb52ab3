#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// How a canvas meets a screen of another shape than its reference.
enum class ScreenMatchMode {
  MatchWidth,
  /// The canvas is never smaller than the reference.
  Expand,
  /// The canvas is never larger than the reference.
  Shrink
};

inline void Describe(TypeBuilder<ScreenMatchMode>& type) {
  using enum ScreenMatchMode;
  type.Values({{"MatchWidth", MatchWidth}, {"Expand", Expand}, {"Shrink", Shrink}});
}

/// Scales the root canvas on its object with the size of the screen.
class CanvasScaler final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  }

  Vector2 referenceResolution{750, 1334};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;

  float ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    if (screenMatchMode == ScreenMatchMode::MatchWidth) return ratio.x;
    return screenMatchMode == ScreenMatchMode::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  }
};

}  // namespace Engine
