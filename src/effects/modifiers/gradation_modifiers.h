#pragma once

#include <string>

#include "effects/modifiers/named_modifier.h"
#include "effects/parameters/gradation_map_component.h"

namespace Pavik::EffectMaterialGenerator {

/// A gradation map that an effect may switch on. Its baked texture lasts while the slot is enabled.
class GradationModifier : public NamedModifier {
 public:
  static void Describe(Engine::TypeBuilder<GradationModifier>& type);

  void OnValidate(Payload& payload) override;
  void AddMaterialKeyword(std::string& key, std::string_view shaderName) final;
  void OnDisable(Payload&) final { _gradationMapComponent.OnDisable(); }
  void GetValidCustomDataInfo(CustomDataList& validList) final;

 protected:
  GradationModifier(std::string texName, ParticleCustomDataUsage gradationIndex);

  void TakeNamesFrom(const IModifier& other) override;

  bool _inUse = false;
  std::string _textureName;
  std::string _keyword;
  GradationMapComponent _gradationMapComponent;

 private:
  void Initialize() final { _gradationMapComponent.Initialize(_textureName, _keyword); }
};

/// Colours the albedo by its brightness.
class GradationMapModifier final : public GradationModifier {
 public:
  static void Describe(Engine::TypeBuilder<GradationMapModifier>& type);

  explicit GradationMapModifier(std::string texName = {}, std::string label = {},
                                ParticleCustomDataUsage gradationIndex = ParticleCustomDataUsage::None)
      : GradationModifier(std::move(texName), gradationIndex), _labelName(std::move(label)) {}

 private:
  void TakeNamesFrom(const IModifier& other) override;

  std::string _labelName;
};

enum class RimType { None, Add, Multiplicative };

void Describe(Engine::TypeBuilder<RimType>& type);

/// Colours the rim of a shape, with a choice of how the map meets its colour and its alpha.
class RimGradationModifier final : public GradationModifier {
 public:
  static void Describe(Engine::TypeBuilder<RimGradationModifier>& type);

  explicit RimGradationModifier(std::string texName = {},
                                ParticleCustomDataUsage gradationIndex = ParticleCustomDataUsage::None)
      : GradationModifier(std::move(texName), gradationIndex) {}

  void OnValidate(Payload& payload) override;

 private:
  RimType _colorType = RimType::Add;
  RimType _alphaType = RimType::Multiplicative;
};

}  // namespace Pavik::EffectMaterialGenerator
