/*
 * Fits an orthographic camera to a rectangle of the world, and finds cameras by the tag of their
 * owner.
 */
#include "app/ui/ks_camera_util.h"

#include <algorithm>

#include "app/ui/ks_ui_def.h"
#include "engine/platform/application.h"

namespace Kesto::UI::KsCameraUtil {

float InscribedMagnificationRatioTo(const Rect& rect, const Rect& to) {
  // The tighter axis decides: 4 by 2 into 800 by 600 gives min(200, 300) = 200.
  return std::min(to.size.x / rect.size.x, to.size.y / rect.size.y);
}

void AdjustOrthographicSize(Camera& camera, const Rect& targetScreenRect, const Rect& orthographicRect) {
  const Vector2 halfScreen = Application::GetScreen().size * 0.5f;
  const float ratio = InscribedMagnificationRatioTo(orthographicRect, targetScreenRect);
  // The ratio is screen units per world unit, and the orthographic size is half the visible
  // height: 1080 high at ratio 200 gives 540 / 200 = 2.7.
  camera.orthographicSize = halfScreen.y / ratio;
  // The camera moves against the target's offset from the screen's centre: a target 100 to the
  // right at ratio 200 puts it 0.5 to the left.
  camera.GetTransform().SetPosition(orthographicRect.Center() - (targetScreenRect.Center() - halfScreen) / ratio);
}

Handle<Camera> FindCamera(std::string_view tag) {
  const auto cameras = FindCameraAll(tag);
  return cameras.empty() ? nullptr : cameras.front();
}

Handle<Camera> FindUICamera() { return FindCamera(KsUIDef::UICameraTag()); }

PooledList<Handle<Camera>> FindCameraAll(std::string_view tag) {
  PooledList<Handle<Camera>> cameras;
  FindCameraAll(tag, cameras);
  return cameras;
}

void FindCameraAll(std::string_view tag, std::vector<Handle<Camera>>& cameras) {
  cameras.clear();
  for (const auto& camera : Camera::All()) {
    if (camera->Owner().Tag() == tag) cameras.push_back(camera);
  }
}

}  // namespace Kesto::UI::KsCameraUtil
