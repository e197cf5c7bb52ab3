#pragma once

#include <string>

#include "effects/parameters/particle_custom_data_float.h"
#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// `Default` leaves it to the texture.
enum class SamplerStateWrapMode { Default, Repeat, Clamp, Mirror, MirrorOnce, PerAxis };
enum class SamplerStateAxisWrapMode { Default, Repeat, Clamp, Mirror, MirrorOnce };

void Describe(Engine::TypeBuilder<SamplerStateWrapMode>& type);
void Describe(Engine::TypeBuilder<SamplerStateAxisWrapMode>& type);

/// Which optional parts of a texture its shader supports, and what drives its scrolling.
struct TextureOptions {
  bool hasTilingAndOffset = false;
  bool hasRotation = false;
  bool hasScroll = false;
  ParticleCustomDataUsage scrollU = ParticleCustomDataUsage::None;
  ParticleCustomDataUsage scrollV = ParticleCustomDataUsage::None;
};

/// The ids of the properties named after one texture, and its keyword, made once for each name (`IdCacheOf`).
struct TexturePropertyIdCache {
  explicit TexturePropertyIdCache(const std::string& textureName);

  Engine::PropertyId Id, StId, UseTextureId, RotationId;
  Engine::PropertyId ScrollUScaleId, ScrollUOffsetId, ScrollUCustomDataId;
  Engine::PropertyId ScrollVScaleId, ScrollVOffsetId, ScrollVCustomDataId;
  Engine::PropertyId SamplerStateId;
  std::string Keyword;
};

/// One texture of a shader with its tiling, rotation, scrolling and wrapping. Without a texture it counts as not used.
class TextureComponent {
 public:
  static void Describe(Engine::TypeBuilder<TextureComponent>& type);

  void Initialize(const std::string& textureName);
  void SetOption(const TextureOptions& options);

  /// Both do nothing unless the plug-in uses keywords.
  void SetMaterialKeyword(const Engine::Handle<Engine::Material>& material, bool useTexture) const;
  void AddMaterialKeyword(std::string& key, bool useTexture) const;

  void OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material, bool useTexture,
                  bool useBlock) const;
  void GetValidCustomDataInfo(CustomDataList& validList) const;

 private:
  const TexturePropertyIdCache& Ids() const;
  Engine::Vector4 SamplerState() const;

  Engine::Handle<Engine::Texture> _texture;
  Engine::Vector2 _textureTiling{1, 1};
  Engine::Vector2 _textureOffset;
  SamplerStateWrapMode _textureWrapMode = SamplerStateWrapMode::Default;
  SamplerStateAxisWrapMode _textureWrapModeU = SamplerStateAxisWrapMode::Default;
  SamplerStateAxisWrapMode _textureWrapModeV = SamplerStateAxisWrapMode::Default;
  ParticleCustomDataFloat _textureScrollU;
  ParticleCustomDataFloat _textureScrollV;
  /// In degrees.
  float _textureRotation = 0;
  bool _hasTilingAndOffset = false;
  bool _hasRotation = false;
  bool _hasScroll = false;
  std::string _textureName;
};

}  // namespace Pavik::EffectMaterialGenerator
