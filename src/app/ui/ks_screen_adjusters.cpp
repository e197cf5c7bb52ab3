/*
 * Fits rectangles and cameras to the screen or its safe area. KsUIScreenAdjuster sizes its
 * rectangle once, at the first frame, while KsOrthographicCameraAdjuster measures the screen again
 * in every frame step and so follows later changes of size.
 */
#include "app/ui/ks_screen_adjusters.h"

#include "app/ui/ks_camera_util.h"
#include "engine/platform/application.h"

namespace Kesto::UI {
namespace {

Rect ScreenRect(KsCameraAdjustType type) {
  const Screen screen = Application::GetScreen();
  switch (type) {
    case KsCameraAdjustType::Screen:
      return {{0, 0}, screen.size};
    case KsCameraAdjustType::SafeArea:
      return screen.safeArea;
  }
  // Reached only by a value outside the enumeration, such as a number cast to it.
  throw OutOfRangeError("adjustType is neither Screen nor SafeArea.");
}

}  // namespace

void KsSafeAreaAdjuster::Describe(TypeBuilder<KsSafeAreaAdjuster>& type) {
  type.Base<Component>().Field("cancelSafeAreaTargets", &KsSafeAreaAdjuster::cancelSafeAreaTargets);
}

void KsSafeAreaAdjuster::Fit() {
  KsSafeAreaUtil::ApplySafeArea(Owner().GetComponent<RectTransform>());
  // Works on the result of the fit above, so the two calls cannot be swapped.
  KsSafeAreaUtil::CancelSafeArea(cancelSafeAreaTargets);
}

void KsUIScreenAdjuster::Describe(TypeBuilder<KsUIScreenAdjuster>& type) {
  type.Base<Component>().Field("adjustType", &KsUIScreenAdjuster::adjustType);
}

void KsUIScreenAdjuster::OnFirstFrame() {
  KsCanvasUtil::AdjustSize(Owner().GetComponent<RectTransform>(), Application::GetScreen().size, adjustType);
}

void Describe(TypeBuilder<KsCameraAdjustType>& type) {
  type.Values({{"Screen", KsCameraAdjustType::Screen}, {"SafeArea", KsCameraAdjustType::SafeArea}});
}

void KsOrthographicCameraAdjuster::Describe(TypeBuilder<KsOrthographicCameraAdjuster>& type) {
  type.Base<Component>()
      .Field("orthoGraphicRenderTarget", &KsOrthographicCameraAdjuster::orthoGraphicRenderTarget)
      .Field("adjustType", &KsOrthographicCameraAdjuster::adjustType);
}

// Looked up once and dereferenced in each frame step, so the object must have a Camera by its
// first frame.
void KsOrthographicCameraAdjuster::OnFirstFrame() { _camera = Owner().GetComponent<Camera>(); }

void KsOrthographicCameraAdjuster::OnFrame() {
  // For a screen of 1920 by 1080, Screen gives a rectangle of that size at 0, 0; SafeArea passes
  // on the platform's own rectangle, whose origin may differ.
  _targetRect = ScreenRect(adjustType);
  KsCameraUtil::AdjustOrthographicSize(*_camera, _targetRect, orthoGraphicRenderTarget);
}

}  // namespace Kesto::UI
