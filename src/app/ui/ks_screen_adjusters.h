#pragma once

#include <vector>

#include "app/ui/ks_canvas_util.h"
#include "engine/render/camera.h"

namespace Kesto::UI {

/// When it is shown, fits its rectangle to the safe area and stretches chosen children back over the whole screen.
class KsSafeAreaAdjuster final : public Component {
 public:
  static void Describe(TypeBuilder<KsSafeAreaAdjuster>& type);

 private:
  // What is shown in the middle of a frame is drawn once before its first frame begins.
  void OnActivated() override { Fit(); }
  void OnFirstFrame() override { Fit(); }
  void Fit();

  std::vector<Handle<RectTransform>> cancelSafeAreaTargets;
};

/// At its first frame, scales its rectangle to fit inside the screen or to cover it.
class KsUIScreenAdjuster final : public Component {
 public:
  static void Describe(TypeBuilder<KsUIScreenAdjuster>& type);

 private:
  void OnFirstFrame() override;

  KsCanvasUtil::AdjustSizeType adjustType = KsCanvasUtil::AdjustSizeType::Inscribed;
};

enum class KsCameraAdjustType { Screen, SafeArea };

void Describe(TypeBuilder<KsCameraAdjustType>& type);

/// Keeps a rectangle of the world wholly in view of the camera on its object, centred on the screen or its safe area.
class KsOrthographicCameraAdjuster final : public Component {
 public:
  static void Describe(TypeBuilder<KsOrthographicCameraAdjuster>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Rect orthoGraphicRenderTarget{{-4.5f, -8}, {9, 16}};
  KsCameraAdjustType adjustType = KsCameraAdjustType::Screen;
  Handle<Camera> _camera;
  Rect _targetRect;
};

}  // namespace Kesto::UI
