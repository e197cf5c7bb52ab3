/*
 * Maps screen points into a rectangle's local space, and a rectangle to its place on the screen.
 */
#include "app/ui/ks_point_convert.h"

#include "engine/ui/canvas.h"

namespace Kesto::UI::KsPointConvert {

Vector2 ScreenToUIPoint(const Handle<Camera>& uiCamera, const RectTransform& baseRectangle, Vector2 screenPosition) {
  return ScreenPointToLocalPoint(baseRectangle, screenPosition, uiCamera).value_or(Vector2(0));
}

Vector2 ScreenToUIPoint(const RectTransform& baseRectangle, Vector2 screenPosition) {
  return ScreenToUIPoint(KsCameraUtil::FindUICamera(), baseRectangle, screenPosition);
}

Rect LocalToScreenRect(const RectTransform& rectangle) {
  const Vector2 size = rectangle.LocalRect().size * Vector2(rectangle.WorldScale());
  // The position is taken as the centre: (500, 300) with a scaled size of 400 by 200 gives a
  // corner at (300, 200).
  return {Vector2(rectangle.Position()) - size * 0.5f, size};
}

}  // namespace Kesto::UI::KsPointConvert
