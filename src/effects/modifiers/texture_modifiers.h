#pragma once

#include <optional>
#include <string>

#include "effects/modifiers/named_modifier.h"
#include "effects/parameters/texture_component.h"

namespace Pavik::EffectMaterialGenerator {

/// A texture that an effect may switch on, with a keyword and some values of its own.
class OptionalTextureModifier : public NamedModifier {
 public:
  static void Describe(Engine::TypeBuilder<OptionalTextureModifier>& type);

  void OnValidate(Payload& payload) final;
  void AddMaterialKeyword(std::string& key, std::string_view shaderName) final;
  void GetValidCustomDataInfo(CustomDataList& validList) final;

 protected:
  OptionalTextureModifier(std::string textureName, const TextureOptions& options);

  const std::string& TextureName() const { return _textureName; }

  /// Each kind stores it under a name of its own.
  TextureComponent _component;

 private:
  virtual void InitializeValues() = 0;
  virtual void WriteValues(Payload& payload) const = 0;
  /// Its own and the texture's.
  virtual void ListCustomData(CustomDataList& validList) const = 0;

  void Initialize() final;
  void TakeNamesFrom(const IModifier& other) final;

  bool _inUse = false;
  std::string _textureName;
};

/// Distorts the albedo, and the masks if it is asked to. A shader has room for one.
class FlowModifier final : public OptionalTextureModifier {
 public:
  static void Describe(Engine::TypeBuilder<FlowModifier>& type);

  explicit FlowModifier(std::string textureName = {}, const TextureOptions& options = {},
                        ParticleCustomDataUsage flowPower = ParticleCustomDataUsage::None);

 private:
  void InitializeValues() override;
  void WriteValues(Payload& payload) const override;
  void ListCustomData(CustomDataList& validList) const override;

  ParticleCustomDataFloat _flowPower;
  bool _flowChangeMasks = false;
};

/// A mask with a threshold. A shader has room for one.
class MaskModifier final : public OptionalTextureModifier {
 public:
  static void Describe(Engine::TypeBuilder<MaskModifier>& type);

  explicit MaskModifier(std::string textureName = {}, const TextureOptions& options = {},
                        ParticleCustomDataUsage threshold = ParticleCustomDataUsage::None);

 private:
  void InitializeValues() override;
  void WriteValues(Payload& payload) const override;
  void ListCustomData(CustomDataList& validList) const override;

  ParticleCustomDataFloat _maskThreshold{ParticleCustomDataFloat::Offset::Clamped};
};

enum class MaskType { Alpha, Dissolve, Simple };

void Describe(Engine::TypeBuilder<MaskType>& type);

/// A mask with a threshold, and a choice of how the two are combined.
class SwitchMaskModifier final : public OptionalTextureModifier {
 public:
  static constexpr const char* ThresholdPrefix = "Threshold";

  static void Describe(Engine::TypeBuilder<SwitchMaskModifier>& type);

  explicit SwitchMaskModifier(std::string textureName = {}, const TextureOptions& options = {},
                              ParticleCustomDataUsage threshold = ParticleCustomDataUsage::None);

 private:
  void InitializeValues() override;
  void WriteValues(Payload& payload) const override;
  void ListCustomData(CustomDataList& validList) const override;

  ParticleCustomDataFloat _maskThreshold{ParticleCustomDataFloat::Offset::Clamped};
  MaskType _maskType = MaskType::Alpha;
  std::optional<Engine::PropertyId> _maskTypeId;
};

/// A mask with a threshold and a sharpness of its edge.
class EditableMaskModifier final : public OptionalTextureModifier {
 public:
  static constexpr const char* ThresholdPrefix = "Threshold";
  static constexpr const char* SharpnessPrefix = "Sharpness";

  static void Describe(Engine::TypeBuilder<EditableMaskModifier>& type);

  explicit EditableMaskModifier(std::string textureName = {}, const TextureOptions& options = {},
                                ParticleCustomDataUsage threshold = ParticleCustomDataUsage::None,
                                ParticleCustomDataUsage sharpness = ParticleCustomDataUsage::None);

 private:
  void InitializeValues() override;
  void WriteValues(Payload& payload) const override;
  void ListCustomData(CustomDataList& validList) const override;

  ParticleCustomDataFloat _threshold{ParticleCustomDataFloat::Offset::Clamped};
  ParticleCustomDataFloat _sharpness{ParticleCustomDataFloat::Offset::Free, 1};
};

}  // namespace Pavik::EffectMaterialGenerator
