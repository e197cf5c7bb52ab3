#pragma once

#include "app/ui/ks_camera_util.h"
#include "engine/scene/rect_transform.h"

/// Converts points between the world, the screen and the UI. World forms that name no camera use the main one, and
/// throw if it is missing. UI forms use the UI camera; without a camera the UI is taken to be an overlay.
namespace Kesto::UI::KsPointConvert {

inline Vector2 WorldToScreenPoint(const Handle<Camera>& camera, Vector3 position) {
  return camera->WorldToScreenPoint(position);
}
inline Vector3 WorldToScreenPoint(const Handle<Camera>& camera, Vector3 position, float z) {
  return {WorldToScreenPoint(camera, position), z};
}
inline Vector2 WorldToScreenPoint(Vector3 position, float /*z*/ = 0) {
  return WorldToScreenPoint(Camera::Main(), position);
}

inline Vector2 UIToScreenPoint(const Handle<Camera>& uiCamera, Vector3 uiPosition) {
  return uiCamera ? uiCamera->WorldToScreenPoint(uiPosition) : uiPosition;
}
inline Vector3 UIToScreenPoint(const Handle<Camera>& uiCamera, Vector3 uiPosition, float z) {
  return {UIToScreenPoint(uiCamera, uiPosition), z};
}
inline Vector2 UIToScreenPoint(Vector3 uiPosition, float /*z*/ = 0) {
  return UIToScreenPoint(KsCameraUtil::FindUICamera(), uiPosition);
}

/// The screen position's z is the distance from the camera.
inline Vector3 ScreenToWorldPoint(const Handle<Camera>& camera, Vector3 screenPosition) {
  return camera->ScreenToWorldPoint(screenPosition);
}
inline Vector3 ScreenToWorldPoint(Vector3 screenPosition) { return ScreenToWorldPoint(Camera::Main(), screenPosition); }

/// In the rectangle's own space; zero if the point misses its plane.
Vector2 ScreenToUIPoint(const Handle<Camera>& uiCamera, const RectTransform& baseRectangle, Vector2 screenPosition);
Vector2 ScreenToUIPoint(const RectTransform& baseRectangle, Vector2 screenPosition);

/// The rectangle's scaled size around its world position: its place on the screen, if it is on an overlay and its pivot
/// is in the middle.
Rect LocalToScreenRect(const RectTransform& rectangle);

}  // namespace Kesto::UI::KsPointConvert
