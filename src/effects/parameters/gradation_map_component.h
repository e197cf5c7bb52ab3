#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/parameters/particle_custom_data_float.h"
#include "effects/slots/modifier.h"
#include "engine/core/gradient.h"

namespace Pavik::EffectMaterialGenerator {

enum class GradationMapResolution { Size16 = 16, Size32 = 32, Size64 = 64 };

void Describe(Engine::TypeBuilder<GradationMapResolution>& type);

/// The ids of the properties named after one gradation map, made once for each name (`IdCacheOf`).
struct GradationMapIdCache {
  explicit GradationMapIdCache(const std::string& mapName);

  Engine::PropertyId TexId, UseTextureId, IndexScaleId, IndexOffsetId, IndexCustomDataId;
};

/// Gradients baked into a look-up texture, a row for each. It owns that texture from its first use until `OnDisable`.
class GradationMapComponent {
 public:
  static void Describe(Engine::TypeBuilder<GradationMapComponent>& type);

  explicit GradationMapComponent(ParticleCustomDataUsage indexUsage = ParticleCustomDataUsage::None) {
    _gradationIndex.SetUsage(indexUsage);
  }

  /// Without a gradient it counts as not used.
  bool IsValidate() const { return !_gradationList.empty(); }

  void Initialize(const std::string& gradationMapName, std::string keyword);

  /// Both do nothing unless the plug-in uses keywords.
  void SetMaterialKeyword(const Engine::Handle<Engine::Material>& material, bool useModifier) const;
  void AddMaterialKeyword(std::string& key, bool useModifier) const;

  void OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material, bool useModifier,
                  bool useBlock);
  void OnDisable() { DisposeCurrentGradationMap(); }
  void GetValidCustomDataList(CustomDataList& validList) const { validList.push_back(&_gradationIndex); }

  /// Column `i` holds each gradient at `i` over the resolution, so the last stops short of 1.
  Engine::Bitmap SampleGradients() const;
  /// Refills the texture, or replaces it if its size no longer fits.
  void ConvertGradientToTex();
  void DisposeCurrentGradationMap();

 private:
  GradationMapResolution _resolution = GradationMapResolution::Size16;
  Engine::FilterMode _filterMode = Engine::FilterMode::Bilinear;
  std::vector<Engine::Gradient> _gradationList;
  ParticleCustomDataFloat _gradationIndex{ParticleCustomDataFloat::Offset::Clamped};
  std::shared_ptr<Engine::Texture> _gradationMap;
  std::string _mapName;
  std::string _keyword;
};

}  // namespace Pavik::EffectMaterialGenerator
