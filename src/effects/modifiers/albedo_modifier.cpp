/*
 * Passes the texture's settings from a component to the payload's material or property block,
 * first making sure that the component has been initialized with the texture name.
 */
#include "effects/modifiers/albedo_modifier.h"

#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

void AlbedoModifier::Describe(Engine::TypeBuilder<AlbedoModifier>& type) {
  type.Base<NamedModifier>()
      .Field("_textureName", &AlbedoModifier::_textureName)
      .Field("_albedoComponent", &AlbedoModifier::_albedoComponent);
}

AlbedoModifier::AlbedoModifier(std::string textureName, const TextureOptions& options)
    : _textureName(std::move(textureName)) {
  _albedoComponent.SetOption(options);
}

void AlbedoModifier::OnValidate(Payload& payload) {
  EnsureInitialized();
  _albedoComponent.OnValidate(payload.MaterialPropertyBlock, payload.Material, true, payload.UseMaterialPropertyBlock);
}

void AlbedoModifier::GetValidCustomDataInfo(CustomDataList& validList) {
  EnsureInitialized();
  _albedoComponent.GetValidCustomDataInfo(validList);
}

// The cast is unchecked, so `other` must be an AlbedoModifier. Only the name is taken; this
// modifier's texture settings stay.
void AlbedoModifier::TakeNamesFrom(const IModifier& other) {
  _textureName = static_cast<const AlbedoModifier&>(other)._textureName;
}

}  // namespace Pavik::EffectMaterialGenerator
