#pragma once

#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// How far the particles are drawn towards the camera, in world units.
class GeneralSettingsModifier final : public Modifier {
 public:
  static void Describe(Engine::TypeBuilder<GeneralSettingsModifier>& type);

  float CalcCameraOffsetVector() const { return _emitterCameraOffset; }

  void OnValidate(Payload& payload) override;

 private:
  float _emitterCameraOffset = 0;
};

}  // namespace Pavik::EffectMaterialGenerator
