/*
 * Validation finds or adds the connector on the particle system's object, hands it the system and
 * renderer once, and then passes on the current settings at every call.
 */
#include "effects/canvas/ui_modifier.h"

#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

void UIModifier::Describe(Engine::TypeBuilder<UIModifier>& type) {
  type.Base<Modifier>()
      .Field("_scale", &UIModifier::_scale)
      .Field("_drawTrailInFrontOfCore", &UIModifier::_drawTrailInFrontOfCore)
      .Field("_ignoreParent", &UIModifier::_ignoreParent);
}

void UIModifier::OnValidate(Payload& payload) {
  const Engine::ParticleSystem& system = payload.ParticleSystem;
  if (!_canvasParticleConnector) {
    // The copy of a running effect comes with its connector.
    _canvasParticleConnector = system.Owner().GetComponent<CanvasParticleConnector>();
    if (!_canvasParticleConnector) _canvasParticleConnector = system.Owner().AddComponent<CanvasParticleConnector>();
    // A connector that was just found or added must receive this payload's system and renderer,
    // even if an earlier one was already set up.
    _isInitialized = false;
  }
  if (!_isInitialized) Initialize(payload);
  // Each stream counts for zero to four floats: component counts of 3 and 6 give 3 + 4 = 7
  // channels.
  const int channels =
      std::clamp(system.custom1.componentCount, 0, 4) + std::clamp(system.custom2.componentCount, 0, 4);
  _canvasParticleConnector->UpdateParameters(_scale, _drawTrailInFrontOfCore, _ignoreParent, channels);
}

void UIModifier::Initialize(Payload& payload) {
  _canvasParticleConnector->Initialize(payload.ParticleSystem, payload.ParticleRenderer());
  _isInitialized = true;
}

}  // namespace Pavik::EffectMaterialGenerator
