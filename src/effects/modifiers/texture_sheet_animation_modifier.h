#pragma once

#include <string>

#include "effects/modifiers/named_modifier.h"
#include "effects/parameters/texture_sheet_animation_component.h"

namespace Pavik::EffectMaterialGenerator {

/// Lets an effect play the texture of another modifier as a sheet of frames. It adds nothing to the material key.
class TextureSheetAnimationModifier final : public NamedModifier {
 public:
  static void Describe(Engine::TypeBuilder<TextureSheetAnimationModifier>& type);

  explicit TextureSheetAnimationModifier(std::string targetTextureName = {}, std::string label = {},
                                         ParticleCustomDataUsage frameOverTime = ParticleCustomDataUsage::None);

  void OnValidate(Payload& payload) override;
  void GetValidCustomDataInfo(CustomDataList& validList) override;

 private:
  void Initialize() override { _textureSheetAnimationComponent.Initialize(_targetTextureName); }
  void TakeNamesFrom(const IModifier& other) override;

  bool _inUse = false;
  std::string _targetTextureName;
  std::string _labelName;
  std::string _shaderKeyword;
  TextureSheetAnimationComponent _textureSheetAnimationComponent;
};

}  // namespace Pavik::EffectMaterialGenerator
