#pragma once

#include <map>
#include <string>
#include <vector>

#include "effects/parameters/particle_custom_data_float.h"
#include "effects/registry/effect_plugin.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace Pavik::EffectMaterialGenerator {

/// What each component of the particles' custom data drives.
using CustomDataLabels = std::map<ParticleCustomDataUsage, std::vector<std::string>>;

/// The authored settings of one material slot of an effect.
class IEffectSettings {
 public:
  virtual ~IEffectSettings() = default;

  virtual int MaterialIndex() const = 0;
  virtual const ModifierList& Modifiers() const = 0;
  virtual void OnDisable(const Engine::Handle<Engine::ParticleSystem>& particleSystem,
                         const Engine::Handle<Engine::Renderer>& renderer, bool useMaterialPropertyBlock) = 0;
  virtual void UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                                bool useMaterialPropertyBlock) = 0;
  /// Brings the list into line with the descriptor's, keeping the authored values of the modifiers that remain.
  virtual void RebuildModifiers() = 0;
  virtual void Initialize(const IShaderDescriptor& shaderDescriptor) = 0;
  virtual void BuildCustomDataLabelsInfo(CustomDataLabels& labels) const = 0;
};

/// One material slot: whether it is used, its shader, and that shader's modifiers with their authored values. A slot
/// that is disabled, or whose shader name is not registered, leaves the renderer alone.
class BaseEffectSettings : public IEffectSettings {
 public:
  static void Describe(Engine::TypeBuilder<BaseEffectSettings>& type);

  explicit BaseEffectSettings(bool defaultEnabled) : _enabled(defaultEnabled) {}

  bool IsEnabled() const { return _enabled; }
  /// The material key. Valid until the next call.
  const std::string& GetMaterialFlagSettings();

  const ModifierList& Modifiers() const override { return _modifiers; }
  void OnDisable(const Engine::Handle<Engine::ParticleSystem>& particleSystem,
                 const Engine::Handle<Engine::Renderer>& renderer, bool useMaterialPropertyBlock) override;
  void UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                        bool useMaterialPropertyBlock) override;
  void RebuildModifiers() override;
  void Initialize(const IShaderDescriptor& shaderDescriptor) override;
  void BuildCustomDataLabelsInfo(CustomDataLabels& labels) const override;

  /// Overwrites the stored fields. Naming another shader starts afresh from that shader's modifiers.
  void Read(const Engine::JsonReader& json);

 private:
  void RunModifiers(void (IModifier::*step)(Payload&), Engine::ParticleSystem& particleSystem,
                    Engine::Renderer& renderer, bool useMaterialPropertyBlock);

  bool _enabled;
  std::string _shaderName;
  ModifierList _modifiers;
  std::string _materialNameBuilder;
};

class NormalEffectSettings : public BaseEffectSettings {
 public:
  using BaseEffectSettings::BaseEffectSettings;

  int MaterialIndex() const override { return 0; }
};

/// Also switches the particle system's trails on or off, to match the slot.
class TrailEffectSettings : public BaseEffectSettings {
 public:
  using BaseEffectSettings::BaseEffectSettings;

  int MaterialIndex() const override { return 1; }
  void UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                        bool useMaterialPropertyBlock) override;
};

class UICoreEffectSettings final : public NormalEffectSettings {
 public:
  using NormalEffectSettings::NormalEffectSettings;
};

class UITrailEffectSettings final : public TrailEffectSettings {
 public:
  using TrailEffectSettings::TrailEffectSettings;
};

}  // namespace Pavik::EffectMaterialGenerator

template <std::derived_from<Pavik::EffectMaterialGenerator::BaseEffectSettings> T>
struct Engine::Codec<T> {
  using Settings = Pavik::EffectMaterialGenerator::BaseEffectSettings;

  static void Read(Settings& value, const JsonReader& json) { value.Read(json); }
  static Json Write(const Settings& value) { return WriteFields(TypeOf<Settings>(), &value); }
  static void Copy(Settings& to, const Settings& from, const ObjectMap& copies) {
    CopyFields(TypeOf<Settings>(), &to, &from, copies);
  }
};
