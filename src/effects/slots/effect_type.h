#pragma once

#include "effects/slots/effect_settings.h"

namespace Pavik::EffectMaterialGenerator {

/// How a particle system gets its materials.
class IEffectType {
 public:
  static void Describe(Engine::TypeBuilder<IEffectType>& type) { type.Interface(); }

  virtual ~IEffectType() = default;

  /// With blocks, slots of one key share a material; without, each has its own.
  virtual bool UseMaterialPropertyBlock() const = 0;
  virtual void UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer) = 0;
  virtual void OnDisable(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer) = 0;
  virtual void RebuildModifiers() = 0;
  virtual CustomDataLabels GetValidCustomDataLabels() const = 0;
};

/// An effect with a slot for its particles, and one for their trails that starts disabled. The core goes first in
/// everything, and it alone has custom data.
template <class Core, class Trail>
class TwoSlotEffect : public IEffectType {
 public:
  static void Describe(Engine::TypeBuilder<TwoSlotEffect>& type) {
    type.template Implements<IEffectType>()
        .Field("_coreEffectSettings", &TwoSlotEffect::_coreEffectSettings)
        .Field("_trailEffectSettings", &TwoSlotEffect::_trailEffectSettings);
  }

  /// A slot without a descriptor has no shader until one is read into it.
  explicit TwoSlotEffect(const IShaderDescriptor* normalShader = nullptr,
                         const IShaderDescriptor* trailShader = nullptr) {
    if (normalShader) _coreEffectSettings.Initialize(*normalShader);
    if (trailShader) _trailEffectSettings.Initialize(*trailShader);
  }

  Core& CoreSettings() { return _coreEffectSettings; }
  Trail& TrailSettings() { return _trailEffectSettings; }

  void UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer) override {
    _coreEffectSettings.UpdateParameters(particleSystem, renderer, UseMaterialPropertyBlock());
    _trailEffectSettings.UpdateParameters(particleSystem, renderer, UseMaterialPropertyBlock());
  }

  void OnDisable(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer) override {
    _coreEffectSettings.OnDisable(particleSystem, renderer, UseMaterialPropertyBlock());
    _trailEffectSettings.OnDisable(particleSystem, renderer, UseMaterialPropertyBlock());
  }

  void RebuildModifiers() override {
    _coreEffectSettings.RebuildModifiers();
    _trailEffectSettings.RebuildModifiers();
  }

  CustomDataLabels GetValidCustomDataLabels() const override {
    CustomDataLabels labels;
    _coreEffectSettings.BuildCustomDataLabelsInfo(labels);
    return labels;
  }

 private:
  Core _coreEffectSettings{true};
  Trail _trailEffectSettings{false};
};

/// Particles in the world.
class NormalEffect final : public TwoSlotEffect<NormalEffectSettings, TrailEffectSettings> {
 public:
  using TwoSlotEffect::TwoSlotEffect;

  bool UseMaterialPropertyBlock() const override { return true; }
};

/// Particles inside a canvas.
class UIEffect final : public TwoSlotEffect<UICoreEffectSettings, UITrailEffectSettings> {
 public:
  using TwoSlotEffect::TwoSlotEffect;

  bool UseMaterialPropertyBlock() const override { return false; }

  /// How many floats of custom data the vertices of the core slot carry.
  int CalcAdditionalChannels();
};

}  // namespace Pavik::EffectMaterialGenerator
