#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Pavik::EffectMaterialGenerator {

/// The view from which particles are baked for an overlay canvas, which has no camera. There is one, which outlives
/// scenes and never draws; any other destroys its object.
class UIOverlayEffectCamera final : public Engine::Component {
 public:
  /// Finds or makes it, and switches it on.
  static UIOverlayEffectCamera& Instance();
  /// The instance's camera, placed in front of the canvas's root.
  static Engine::Camera& GetCameraForOverlay(Engine::Canvas& canvas);

  /// The camera on its object, which is added if there is none.
  Engine::Camera& CameraForOverlay();

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

  Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Pavik::EffectMaterialGenerator
