/*
 * Turns the settings of one texture into shader properties: the texture itself, its tiling,
 * rotation, wrap modes and two scroll values that particles can drive. `Initialize` stores the
 * name, and the ids for it come from a cache that all components with the same name share. A
 * texture counts as used only if the caller wants it and one is assigned, and the keyword, the
 * material key and the use flag all follow that rule. When it is not used, only the flag is
 * written.
 */
#include "effects/parameters/texture_component.h"

#include "effects/parameters/property_names.h"
#include "effects/registry/effect_material_generator_system.h"
#include "effects/slots/property_setter.h"

namespace Pavik::EffectMaterialGenerator {

void Describe(Engine::TypeBuilder<SamplerStateWrapMode>& type) {
  using enum SamplerStateWrapMode;
  type.Values({{"Default", Default},
               {"Repeat", Repeat},
               {"Clamp", Clamp},
               {"Mirror", Mirror},
               {"MirrorOnce", MirrorOnce},
               {"PerAxis", PerAxis}});
}

void Describe(Engine::TypeBuilder<SamplerStateAxisWrapMode>& type) {
  using enum SamplerStateAxisWrapMode;
  type.Values(
      {{"Default", Default}, {"Repeat", Repeat}, {"Clamp", Clamp}, {"Mirror", Mirror}, {"MirrorOnce", MirrorOnce}});
}

// "_FlowTex" gives `_FlowTex_ST`, `_Use_FlowTex`, `_FlowTexScrollUScale` and the keyword
// `_FLOWTEX_ON`. These names must match the shader's own.
TexturePropertyIdCache::TexturePropertyIdCache(const std::string& textureName)
    : Id(textureName),
      StId(textureName + "_ST"),
      UseTextureId("_Use" + textureName),
      RotationId(textureName + "RotationVector"),
      ScrollUScaleId(textureName + "ScrollUScale"),
      ScrollUOffsetId(textureName + "ScrollUOffset"),
      ScrollUCustomDataId(textureName + "ScrollUCustomData"),
      ScrollVScaleId(textureName + "ScrollVScale"),
      ScrollVOffsetId(textureName + "ScrollVOffset"),
      ScrollVCustomDataId(textureName + "ScrollVCustomData"),
      SamplerStateId(textureName + "SamplerState"),
      Keyword(KeywordOf(textureName)) {}

void TextureComponent::Describe(Engine::TypeBuilder<TextureComponent>& type) {
  type.Field("_texture", &TextureComponent::_texture)
      .Field("_textureTiling", &TextureComponent::_textureTiling)
      .Field("_textureOffset", &TextureComponent::_textureOffset)
      .Field("_textureWrapMode", &TextureComponent::_textureWrapMode)
      .Field("_textureWrapModeU", &TextureComponent::_textureWrapModeU)
      .Field("_textureWrapModeV", &TextureComponent::_textureWrapModeV)
      .Field("_textureScrollU", &TextureComponent::_textureScrollU)
      .Field("_textureScrollV", &TextureComponent::_textureScrollV)
      .Field("_textureRotation", &TextureComponent::_textureRotation)
      .Field("_hasTilingAndOffset", &TextureComponent::_hasTilingAndOffset)
      .Field("_hasRotation", &TextureComponent::_hasRotation)
      .Field("_hasScroll", &TextureComponent::_hasScroll);
}

void TextureComponent::Initialize(const std::string& textureName) {
  // Must be stored before `Ids()` is called, which looks the ids up by this member.
  _textureName = textureName;
  const TexturePropertyIdCache& ids = Ids();
  _textureScrollU.Initialize(textureName + ":ScrollU", ids.ScrollUScaleId, ids.ScrollUOffsetId,
                             ids.ScrollUCustomDataId);
  _textureScrollV.Initialize(textureName + ":ScrollV", ids.ScrollVScaleId, ids.ScrollVOffsetId,
                             ids.ScrollVCustomDataId);
}

// The usages set here say which custom data component drives each scroll. They are stored even
// when scrolling is off, and `GetValidCustomDataInfo` then leaves both values out.
void TextureComponent::SetOption(const TextureOptions& options) {
  _hasTilingAndOffset = options.hasTilingAndOffset;
  _hasRotation = options.hasRotation;
  _hasScroll = options.hasScroll;
  _textureScrollU.SetUsage(options.scrollU);
  _textureScrollV.SetUsage(options.scrollV);
}

void TextureComponent::SetMaterialKeyword(const Engine::Handle<Engine::Material>& material, bool useTexture) const {
  // Passing false clears the keyword, so a material that had the texture before loses it here.
  if (EffectMaterialGeneratorSystem::UseShaderKeywords()) material->SetKeyword(Ids().Keyword, useTexture && _texture);
}

void TextureComponent::AddMaterialKeyword(std::string& key, bool useTexture) const {
  // Uses the same condition as `SetMaterialKeyword`, so that materials with different keywords get
  // different keys.
  if (EffectMaterialGeneratorSystem::UseShaderKeywords() && useTexture && _texture) key += Ids().Keyword;
}

void TextureComponent::OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material,
                                  bool useTexture, bool useBlock) const {
  const TexturePropertyIdCache& ids = Ids();
  // Takes any type of value, so that the properties below go to the block or the material by the
  // same choice.
  const auto set = [&](Engine::PropertyId id, const auto& value) {
    PropertySetter::SetProperty(block, material, id, value, useBlock);
  };
  const bool isUsed = useTexture && _texture;
  set(ids.UseTextureId, isUsed);
  // The remaining properties keep whatever they held. The flag just written tells the shader to
  // ignore them.
  if (!isUsed) return;

  // The angle is stored in degrees. The rotation is sent as a 2 by 2 matrix, row by row: 90
  // degrees gives about (0, -1, 1, 0). Without rotation the angle is 0 and the matrix is (1, 0, 0,
  // 1), which changes nothing, so the shader needs no separate case.
  const float angle = _hasRotation ? _textureRotation * Engine::DegreesToRadians : 0;
  set(ids.SamplerStateId, SamplerState());
  set(ids.Id, _texture);
  set(ids.StId, _hasTilingAndOffset ? Engine::Vector4(_textureTiling, _textureOffset) : Engine::Vector4(1, 1, 0, 0));
  set(ids.RotationId, Engine::Vector4(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)));
  // Both scroll values are written even without scrolling, so their ids must be set by then.
  _textureScrollU.OnValidate(block, material, useBlock);
  _textureScrollV.OnValidate(block, material, useBlock);
}

void TextureComponent::GetValidCustomDataInfo(CustomDataList& validList) const {
  // The list receives pointers to members, so the component must stay in place while the list is
  // in use.
  if (_hasScroll) validList.insert(validList.end(), {&_textureScrollU, &_textureScrollV});
}

// The reference stays valid while other names are added, because a `std::map` does not move its
// entries.
const TexturePropertyIdCache& TextureComponent::Ids() const { return IdCacheOf<TexturePropertyIdCache>(_textureName); }

Engine::Vector4 TextureComponent::SamplerState() const {
  using enum SamplerStateWrapMode;
  // The comparison relies on `Default` being the lowest value and `PerAxis` the highest, so a new
  // mode has to go between them.
  if (_textureWrapMode < Default || _textureWrapMode > PerAxis) throw Engine::OutOfRangeError();
  // `PerAxis` is no mode for the shader but a choice to send U and V separately. In the other
  // cases one mode stands for both axes, and the last two components are 0 either way.
  if (_textureWrapMode == PerAxis) {
    return {static_cast<float>(_textureWrapModeU), static_cast<float>(_textureWrapModeV), 0, 0};
  }
  return {Engine::Vector2(static_cast<float>(_textureWrapMode)), 0, 0};
}

}  // namespace Pavik::EffectMaterialGenerator
