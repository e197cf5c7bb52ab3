/*
 * Hands the stored offset to the payload as "_CameraOffset", under a property id that is made on
 * the first call and then reused.
 */
#include "effects/modifiers/general_settings_modifier.h"

#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

void GeneralSettingsModifier::Describe(Engine::TypeBuilder<GeneralSettingsModifier>& type) {
  type.Base<Modifier>().Field("_emitterCameraOffset", &GeneralSettingsModifier::_emitterCameraOffset);
}

void GeneralSettingsModifier::OnValidate(Payload& payload) {
  static const Engine::PropertyId cameraOffset = "_CameraOffset";
  payload.SetProperty(cameraOffset, _emitterCameraOffset);
}

}  // namespace Pavik::EffectMaterialGenerator
