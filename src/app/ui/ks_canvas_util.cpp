/*
 * Scales UI rectangles and turns screen areas into anchors, which are fractions of the parent's
 * size. The safe-area functions pass the screen's current safe area to the anchor functions, so
 * they have to be called again when it changes.
 */
#include "app/ui/ks_canvas_util.h"

#include <algorithm>

#include "engine/platform/application.h"

namespace Kesto::UI {
namespace KsCanvasUtil {

void Describe(TypeBuilder<AdjustSizeType>& type) {
  type.Values({{"Inscribed", AdjustSizeType::Inscribed}, {"Circumscribed", AdjustSizeType::Circumscribed}});
}

void AdjustSize(const Handle<RectTransform>& rectangle, Vector2 size, AdjustSizeType type) {
  if (!rectangle) return;
  const Vector2 ratio = size / rectangle->SizeDelta();
  // For a rectangle of 200 by 100 and a size of 300 by 300 the ratios are 1.5 and 3: inscribed
  // gives 300 by 150, circumscribed 600 by 300.
  const float scale = type == AdjustSizeType::Inscribed ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  rectangle->SetSize(rectangle->SizeDelta() * scale);
}

void AdjustAnchors(const Handle<RectTransform>& rectangle, const Rect& area) {
  if (!rectangle) return;
  const Vector2 screen = Application::GetScreen().size;
  rectangle->SetAnchorMin(area.Min() / screen);
  rectangle->SetAnchorMax(area.Max() / screen);
}

void CancelAnchors(const Handle<RectTransform>& rectangle, const Rect& area) {
  if (!rectangle) return;
  // The screen's corners as fractions of the area, which may lie outside 0 to 1. With a screen
  // 1000 wide and an area from 100 to 900, they are -100 / 800 = -0.125 and 900 / 800 = 1.125.
  rectangle->SetAnchorMin(-area.position / area.size);
  rectangle->SetAnchorMax((Application::GetScreen().size - area.position) / area.size);
}

}  // namespace KsCanvasUtil

namespace KsSafeAreaUtil {

void ApplySafeArea(const Handle<RectTransform>& rectangle) {
  KsCanvasUtil::AdjustAnchors(rectangle, Application::GetScreen().safeArea);
}

void CancelSafeArea(const Handle<RectTransform>& rectangle) {
  KsCanvasUtil::CancelAnchors(rectangle, Application::GetScreen().safeArea);
}

void CancelSafeArea(std::span<const Handle<RectTransform>> rectangles) {
  for (const auto& rectangle : rectangles) CancelSafeArea(rectangle);
}

}  // namespace KsSafeAreaUtil
}  // namespace Kesto::UI
