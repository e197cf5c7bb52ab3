#pragma once

#include <string>

#include "effects/modifiers/material_settings_constants.h"
#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// The render state: opacity, culling, blending, depth writing and queue. It is written on the material itself, so all
/// of it is in the material key. A setting outside its enumeration is an `OutOfRangeError` in `OnValidate`.
class BlendSettingModifier final : public Modifier {
 public:
  static void Describe(Engine::TypeBuilder<BlendSettingModifier>& type);

  /// Enables the keyword on the slot's material, if the plug-in uses keywords.
  static void UpdateMaterialKeyword(Payload& payload, const std::string& keyword);

  void OnValidate(Payload& payload) override;
  void AddMaterialKeyword(std::string& key, std::string_view shaderName) override;

 private:
  using OpacityType = MaterialSettingsConstants::OpacityType;
  using BlendControlType = MaterialSettingsConstants::BlendControlType;
  using BlendOptionType = MaterialSettingsConstants::BlendOptionType;

  struct RenderState;

  RenderState GetRenderState() const;

  OpacityType _opacityType = OpacityType::Transparent;
  BlendControlType _blendControlType = BlendControlType::Alpha;
  BlendOptionType _blendOpColor = BlendOptionType::Add;
  BlendOptionType _blendOpAlpha = BlendOptionType::Add;
  Engine::CullMode _cullMode = Engine::CullMode::Back;
  int _queueOffset = 0;
  std::string _opacityOpaque = "_OPACITY_OPAQUE";
  std::string _opacityTransparent = "_OPACITY_TRANSPARENT";
};

}  // namespace Pavik::EffectMaterialGenerator
