#pragma once

#include <memory>

#include "effects/slots/effect_type.h"

namespace Pavik::EffectMaterialGenerator {

/// Gives the particle system and renderer on its object their materials, from when it is enabled until it is disabled.
/// Parameters are written once, on enabling. docs/effects.md shows how one is authored.
class PropertyCustomizer final : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<PropertyCustomizer>& type);

  /// Without one the component does nothing.
  const std::shared_ptr<IEffectType>& EffectType() const { return _effectType; }

  /// Empty until `Initialize`.
  const Engine::Handle<Engine::ParticleSystem>& ParticleSystem() const { return _particleSystem; }
  const Engine::Handle<Engine::Renderer>& Renderer() const { return _renderer; }

  /// Takes the object's particle system and renderer, and empties the renderer's list of materials.
  void Initialize();
  void UpdateParameters();

 private:
  void OnActivated() override { UpdateParameters(); }
  void OnDeactivated() override;

  bool _useCustomGUI = false;
  std::shared_ptr<IEffectType> _effectType;
  bool _isInitialized = false;
  Engine::Handle<Engine::ParticleSystem> _particleSystem;
  Engine::Handle<Engine::Renderer> _renderer;
};

}  // namespace Pavik::EffectMaterialGenerator
