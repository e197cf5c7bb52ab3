/*
 * Turns the settings of a sheet animation into shader properties whose names all begin with the
 * name of one texture. `Initialize` stores that name and gives the frame float its ids;
 * `OnValidate` later looks up the same id cache by the stored name and writes the values through
 * `PropertySetter`. `Initialize` therefore has to run before `OnValidate`. The `Describe`
 * functions bind the settings and the enum values to strings.
 */
#include "effects/parameters/texture_sheet_animation_component.h"

#include "effects/parameters/property_names.h"
#include "effects/slots/property_setter.h"

namespace Pavik::EffectMaterialGenerator {

void Describe(Engine::TypeBuilder<AnimationType>& type) {
  type.Values({{"WholeSheet", AnimationType::WholeSheet}, {"SingleRow", AnimationType::SingleRow}});
}

void Describe(Engine::TypeBuilder<ChannelUsage>& type) {
  using enum ChannelUsage;
  type.Values({{"R", R}, {"RG", RG}, {"RGB", RGB}, {"RGBA", RGBA}});
}

// Each id is the texture name followed directly by a suffix, so `_MainTex` gives
// `_MainTexAnimationType`. The suffix for the grid is `TileSize`, unlike the member's name.
TextureSheetAnimationPropertyIdCache::TextureSheetAnimationPropertyIdCache(const std::string& textureName)
    : UseTextureSheetAnimationId(textureName + "UseTextureSheetAnimation"),
      GridSizeId(textureName + "TileSize"),
      AnimationTypeId(textureName + "AnimationType"),
      ChannelUsageId(textureName + "ChannelUsage"),
      FrameOverTimeScaleId(textureName + "FrameOverTimeScale"),
      FrameOverTimeOffsetId(textureName + "FrameOverTimeOffset"),
      FrameOverTimeCustomDataId(textureName + "FrameOverTimeCustomData") {}

void TextureSheetAnimationComponent::Tiles::Describe(Engine::TypeBuilder<Tiles>& type) {
  type.Field("columns", &Tiles::columns).Field("rows", &Tiles::rows);
}

void TextureSheetAnimationComponent::FrameRange::Describe(Engine::TypeBuilder<FrameRange>& type) {
  type.Field("first", &FrameRange::first).Field("last", &FrameRange::last);
}

// `_textureName` is not described here; it gets its value from `Initialize` alone.
void TextureSheetAnimationComponent::Describe(Engine::TypeBuilder<TextureSheetAnimationComponent>& type) {
  type.Field("_tiles", &TextureSheetAnimationComponent::_tiles)
      .Field("_range", &TextureSheetAnimationComponent::_range)
      .Field("_frameOverTime", &TextureSheetAnimationComponent::_frameOverTime)
      .Field("_animationType", &TextureSheetAnimationComponent::_animationType)
      .Field("_channelUsage", &TextureSheetAnimationComponent::_channelUsage);
}

void TextureSheetAnimationComponent::Initialize(const std::string& textureName) {
  _textureName = textureName;
  const auto& ids = IdCacheOf<TextureSheetAnimationPropertyIdCache>(textureName);
  // The float's own name has a colon, as in `_MainTex:FrameOverTime`, while its three property
  // names have none.
  _frameOverTime.Initialize(textureName + ":FrameOverTime", ids.FrameOverTimeScaleId, ids.FrameOverTimeOffsetId,
                            ids.FrameOverTimeCustomDataId);
}

// The grid vector holds columns, rows, first frame and number of frames. Both ends of the range
// count, so frames 4 to 7 give 7 - 4 + 1 = 4. The subtraction is done in 64 bits, because two
// distant ints could overflow.
void TextureSheetAnimationComponent::OnValidate(Engine::PropertyBlock& block,
                                                const Engine::Handle<Engine::Material>& material, bool useModifier,
                                                bool useBlock) const {
  const auto& ids = IdCacheOf<TextureSheetAnimationPropertyIdCache>(_textureName);
  const auto set = [&](Engine::PropertyId id, const auto& value) {
    PropertySetter::SetProperty(block, material, id, value, useBlock);
  };
  set(ids.UseTextureSheetAnimationId, useModifier);
  // The switch is written before this, so the shader also learns that the animation is off. The
  // remaining properties are then not written by this call.
  if (!useModifier) return;
  set(ids.GridSizeId,
      Engine::Vector4(_tiles.columns, _tiles.rows, _range.first, int64_t{_range.last} - _range.first + 1));
  set(ids.AnimationTypeId, _animationType);
  set(ids.ChannelUsageId, _channelUsage);
  _frameOverTime.OnValidate(block, material, useBlock);
}

}  // namespace Pavik::EffectMaterialGenerator
