/*
 * Ties an effect to the components beside it. Activation initializes on first use and then writes
 * the parameters; deactivation lets the effect release what it holds.
 */
#include "effects/slots/property_customizer.h"

namespace Pavik::EffectMaterialGenerator {

void PropertyCustomizer::Describe(Engine::TypeBuilder<PropertyCustomizer>& type) {
  type.Base<Component>()
      .Field("_useCustomGUI", &PropertyCustomizer::_useCustomGUI)
      .Field("_effectType", &PropertyCustomizer::_effectType);
}

void PropertyCustomizer::Initialize() {
  _particleSystem = Owner().GetComponent<Engine::ParticleSystem>();
  _renderer = Owner().GetComponent<Engine::Renderer>();
  _renderer->SetMaterials({});
  _isInitialized = true;
}

void PropertyCustomizer::UpdateParameters() {
  if (!_effectType) return;
  if (!_isInitialized) Initialize();
  _effectType->UpdateParameters(*_particleSystem, *_renderer);
}

void PropertyCustomizer::OnDeactivated() {
  // The handles are still empty if the component never initialized, for instance because it had no
  // effect when it was enabled.
  if (_effectType && _particleSystem && _renderer) _effectType->OnDisable(*_particleSystem, *_renderer);
}

}  // namespace Pavik::EffectMaterialGenerator
