/*
 * Drives a gradation map component from an on/off switch, a texture name and a keyword. The base
 * class initializes the component before each use and passes the switch along for the keyword, the
 * key and the texture. The derived classes add their own fields, and the rim one also writes its
 * two blend types.
 */
#include "effects/modifiers/gradation_modifiers.h"

#include "effects/parameters/property_names.h"
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

void GradationModifier::Describe(Engine::TypeBuilder<GradationModifier>& type) {
  type.Base<NamedModifier>()
      .Field("_inUse", &GradationModifier::_inUse)
      .Field("_textureName", &GradationModifier::_textureName);
}

// The keyword is made from the member, since the parameter has been moved from by then. This needs
// _textureName to stay declared before _keyword.
GradationModifier::GradationModifier(std::string texName, ParticleCustomDataUsage gradationIndex)
    : _textureName(std::move(texName)), _keyword(KeywordOf(_textureName)), _gradationMapComponent(gradationIndex) {}

void GradationModifier::OnValidate(Payload& payload) {
  EnsureInitialized();
  // This runs when the map is off as well, so that the component learns of both states.
  _gradationMapComponent.SetMaterialKeyword(payload.Material, _inUse);
  _gradationMapComponent.OnValidate(payload.MaterialPropertyBlock, payload.Material, _inUse,
                                    payload.UseMaterialPropertyBlock);
}

void GradationModifier::AddMaterialKeyword(std::string& key, std::string_view) {
  EnsureInitialized();
  _gradationMapComponent.AddMaterialKeyword(key, _inUse);
}

void GradationModifier::GetValidCustomDataInfo(CustomDataList& validList) {
  EnsureInitialized();
  // A map that is off claims no custom data.
  if (_inUse) _gradationMapComponent.GetValidCustomDataList(validList);
}

// Keyword and texture name are taken together, because the component is initialized with both.
void GradationModifier::TakeNamesFrom(const IModifier& other) {
  const auto& source = static_cast<const GradationModifier&>(other);
  _textureName = source._textureName;
  _keyword = source._keyword;
}

void GradationMapModifier::Describe(Engine::TypeBuilder<GradationMapModifier>& type) {
  type.Base<GradationModifier>()
      .Field("_labelName", &GradationMapModifier::_labelName)
      .Field("_keyword", &GradationMapModifier::_keyword)
      .Field("_gradationMapComponent", &GradationMapModifier::_gradationMapComponent);
}

void GradationMapModifier::TakeNamesFrom(const IModifier& other) {
  GradationModifier::TakeNamesFrom(other);
  _labelName = static_cast<const GradationMapModifier&>(other)._labelName;
}

void Describe(Engine::TypeBuilder<RimType>& type) {
  type.Values({{"None", RimType::None}, {"Add", RimType::Add}, {"Multiplicative", RimType::Multiplicative}});
}

void RimGradationModifier::Describe(Engine::TypeBuilder<RimGradationModifier>& type) {
  // The base's _keyword goes by another field name here than in GradationMapModifier, so the base
  // cannot describe it for both.
  type.Base<GradationModifier>()
      .Field("_shaderKeyword", &RimGradationModifier::_keyword)
      .Field("_gradationMapComponent", &RimGradationModifier::_gradationMapComponent)
      .Field("_colorType", &RimGradationModifier::_colorType)
      .Field("_alphaType", &RimGradationModifier::_alphaType);
}

void RimGradationModifier::OnValidate(Payload& payload) {
  GradationModifier::OnValidate(payload);
  // The types travel as their enumerator numbers, so the order of RimType matters: the defaults
  // Add and Multiplicative give (1, 2, 0, 0). The property name follows the texture name, so "Rim"
  // gives "RimTypesVector".
  payload.SetProperty({_textureName + "TypesVector"},
                      Engine::Vector4(static_cast<float>(_colorType), static_cast<float>(_alphaType), 0, 0));
}

}  // namespace Pavik::EffectMaterialGenerator
