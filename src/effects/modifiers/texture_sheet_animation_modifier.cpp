/*
 * Connects a sheet animation component to the texture of another modifier, which it knows only by
 * name. The component gets that name at first use, and again after a load or a rebuild, before it
 * writes properties or lists custom data.
 */
#include "effects/modifiers/texture_sheet_animation_modifier.h"

#include "effects/parameters/property_names.h"
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

void TextureSheetAnimationModifier::Describe(Engine::TypeBuilder<TextureSheetAnimationModifier>& type) {
  using Sheet = TextureSheetAnimationModifier;
  type.Base<NamedModifier>()
      .Field("_inUse", &Sheet::_inUse)
      .Field("_targetTextureName", &Sheet::_targetTextureName)
      .Field("_labelName", &Sheet::_labelName)
      .Field("_shaderKeyword", &Sheet::_shaderKeyword)
      .Field("_textureSheetAnimationComponent", &Sheet::_textureSheetAnimationComponent);
}

TextureSheetAnimationModifier::TextureSheetAnimationModifier(std::string targetTextureName, std::string label,
                                                             ParticleCustomDataUsage frameOverTime)
    : _targetTextureName(std::move(targetTextureName)),
      _labelName(std::move(label)),
      _shaderKeyword(KeywordOf(_targetTextureName + "_CUSTOM_TEX_ANIM")),
      _textureSheetAnimationComponent(frameOverTime) {}

void TextureSheetAnimationModifier::OnValidate(Payload& payload) {
  EnsureInitialized();
  // The component is called even when the modifier is off, and learns that from `_inUse`.
  _textureSheetAnimationComponent.OnValidate(payload.MaterialPropertyBlock, payload.Material, _inUse,
                                             payload.UseMaterialPropertyBlock);
}

void TextureSheetAnimationModifier::GetValidCustomDataInfo(CustomDataList& validList) {
  EnsureInitialized();
  if (_inUse) _textureSheetAnimationComponent.GetValidCustomDataInfo(validList);
}

// The keyword is copied along with the name it was built from, so the two stay matched. The
// component keeps its settings and gets the new name when `Rebuild` has cleared the initialized
// flag.
void TextureSheetAnimationModifier::TakeNamesFrom(const IModifier& other) {
  const auto& source = static_cast<const TextureSheetAnimationModifier&>(other);
  _targetTextureName = source._targetTextureName;
  _shaderKeyword = source._shaderKeyword;
  _labelName = source._labelName;
}

}  // namespace Pavik::EffectMaterialGenerator
