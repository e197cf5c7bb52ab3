/*
 * Bakes a list of gradients into a small texture and passes it to a material together with an
 * index that particles can drive. `Initialize` must come first, since the map's name selects the
 * property ids. Each validation with the map in use samples the gradients anew, refills or
 * replaces the texture, and then writes it. The texture belongs to the component, which gives it
 * up through `ObjectHandler`.
 */
#include "effects/parameters/gradation_map_component.h"

#include "effects/parameters/property_names.h"
#include "effects/pools/object_handler.h"
#include "effects/registry/effect_material_generator_system.h"
#include "effects/slots/property_setter.h"

namespace Pavik::EffectMaterialGenerator {

void Describe(Engine::TypeBuilder<GradationMapResolution>& type) {
  using enum GradationMapResolution;
  type.Values({{"Size16", Size16}, {"Size32", Size32}, {"Size64", Size64}});
}

// "_GradationMap" gives `_Use_GradationMap` for the flag and `_GradationMapIndexScale` for the
// index's scale.
GradationMapIdCache::GradationMapIdCache(const std::string& mapName)
    : TexId(mapName),
      UseTextureId("_Use" + mapName),
      IndexScaleId(mapName + "IndexScale"),
      IndexOffsetId(mapName + "IndexOffset"),
      IndexCustomDataId(mapName + "IndexCustomData") {}

void GradationMapComponent::Describe(Engine::TypeBuilder<GradationMapComponent>& type) {
  type.Field("_resolution", &GradationMapComponent::_resolution)
      .Field("_filterMode", &GradationMapComponent::_filterMode)
      .Field("_gradationList", &GradationMapComponent::_gradationList)
      .Field("_gradationIndex", &GradationMapComponent::_gradationIndex);
}

void GradationMapComponent::Initialize(const std::string& gradationMapName, std::string keyword) {
  _mapName = gradationMapName;
  _keyword = std::move(keyword);
  const auto& ids = IdCacheOf<GradationMapIdCache>(_mapName);
  _gradationIndex.Initialize(_mapName + ":GradationIndex", ids.IndexScaleId, ids.IndexOffsetId, ids.IndexCustomDataId);
}

void GradationMapComponent::SetMaterialKeyword(const Engine::Handle<Engine::Material>& material,
                                               bool useModifier) const {
  // The keyword is also switched off here, when the modifier is not in use or has no gradient.
  if (EffectMaterialGeneratorSystem::UseShaderKeywords()) material->SetKeyword(_keyword, useModifier && IsValidate());
}

void GradationMapComponent::AddMaterialKeyword(std::string& key, bool useModifier) const {
  // Must test the same condition as `SetMaterialKeyword`, or materials with different keywords
  // could end up with the same key.
  if (EffectMaterialGeneratorSystem::UseShaderKeywords() && useModifier && IsValidate()) key += _keyword;
}

void GradationMapComponent::OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material,
                                       bool useModifier, bool useBlock) {
  const auto& ids = IdCacheOf<GradationMapIdCache>(_mapName);
  const bool isUsed = useModifier && IsValidate();
  // The flag is written even when it is false, so that a material used before stops reading the
  // map. The other properties then keep their last values.
  PropertySetter::SetProperty(block, material, ids.UseTextureId, isUsed, useBlock);
  if (!isUsed) return;
  // Has to precede the next line, as it may put a new texture in `_gradationMap`.
  ConvertGradientToTex();
  PropertySetter::SetProperty(block, material, ids.TexId, _gradationMap, useBlock);
  _gradationIndex.OnValidate(block, material, useBlock);
}

Engine::Bitmap GradationMapComponent::SampleGradients() const {
  const int width = static_cast<int>(_resolution);
  // Checked before the cast value sizes a bitmap. Widths from 1 to 64 pass, whether or not they
  // have a name in the enumeration.
  if (width < 1 || _resolution > GradationMapResolution::Size64) {
    throw Engine::OutOfRangeError("A gradation map's resolution is out of range.");
  }
  Engine::Bitmap bitmap({width, static_cast<int>(_gradationList.size())});
  for (int row = 0; row < bitmap.size.y; ++row) {
    for (int column = 0; column < width; ++column) {
      // With a width of 16, column 0 samples at 0 and column 15 at 15 / 16 = 0.9375.
      const float time = static_cast<float>(column) / static_cast<float>(width);
      bitmap.At(column, row) = Engine::Pixel::From(_gradationList[row].Evaluate(time));
    }
  }
  return bitmap;
}

void GradationMapComponent::ConvertGradientToTex() {
  Engine::Bitmap bitmap = SampleGradients();
  // A pointer that is set is not enough, since the engine's object behind it may be gone. The
  // height is the number of gradients, so adding or removing one also forces a new texture.
  if (!_gradationMap || !_gradationMap->IsAlive() || _gradationMap->Size() != bitmap.size) {
    DisposeCurrentGradationMap();
    _gradationMap = std::make_shared<Engine::Texture>(bitmap.size);
    // Clamping keeps a bilinear lookup at one edge from mixing in the opposite edge.
    _gradationMap->SetWrap(Engine::WrapMode::Clamp);
  }
  // Set on every call, because the filter can change while the size stays the same.
  _gradationMap->SetFilter(_filterMode);
  _gradationMap->SetPixels(std::move(bitmap));
}

void GradationMapComponent::DisposeCurrentGradationMap() {
  // The member is cleared before the texture is handed over, so the component never keeps a
  // pointer to a destroyed texture.
  ObjectHandler::Destroy(std::exchange(_gradationMap, nullptr));
}

}  // namespace Pavik::EffectMaterialGenerator
