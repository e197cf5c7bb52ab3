#pragma once

#include <span>

#include "app/kesto.h"
#include "engine/scene/rect_transform.h"

// Areas are in screen units. A missing rectangle is ignored.
namespace Kesto::UI {
namespace KsCanvasUtil {

enum class AdjustSizeType {
  /// As large as fits inside.
  Inscribed,
  /// As small as covers.
  Circumscribed
};

void Describe(TypeBuilder<AdjustSizeType>& type);

/// Fits the rectangle to `size`, keeping the proportions of its size delta.
void AdjustSize(const Handle<RectTransform>& rectangle, Vector2 size, AdjustSizeType type);

/// Anchors a child of the whole screen to `area`.
void AdjustAnchors(const Handle<RectTransform>& rectangle, const Rect& area);
/// Anchors a child of `area` to the whole screen.
void CancelAnchors(const Handle<RectTransform>& rectangle, const Rect& area);

}  // namespace KsCanvasUtil

/// The same for the part of the screen that no notch or system bar covers.
namespace KsSafeAreaUtil {

void ApplySafeArea(const Handle<RectTransform>& rectangle);
void CancelSafeArea(const Handle<RectTransform>& rectangle);
void CancelSafeArea(std::span<const Handle<RectTransform>> rectangles);

}  // namespace KsSafeAreaUtil
}  // namespace Kesto::UI
