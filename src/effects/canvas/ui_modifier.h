#pragma once

#include "effects/canvas/canvas_particle_connector.h"
#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// Has the particles drawn by their canvas: it puts a `CanvasParticleConnector` on their object and sets it up.
class UIModifier final : public Modifier {
 public:
  static void Describe(Engine::TypeBuilder<UIModifier>& type);

  /// `scale` is how many units of the canvas make one of the particle system.
  explicit UIModifier(float scale = 1) : _scale(scale) {}

  void OnValidate(Payload& payload) override;

 private:
  void Initialize(Payload& payload);

  float _scale;
  bool _drawTrailInFrontOfCore = false;
  bool _ignoreParent = false;
  Engine::Handle<CanvasParticleConnector> _canvasParticleConnector;
  bool _isInitialized = false;
};

}  // namespace Pavik::EffectMaterialGenerator
