/*
 * Holds how a texture is cut into tiles, which frames are played and what drives the frame over
 * time. The constructor fixes the custom data usage of the frame, `Initialize` ties the component
 * to a texture name, and `OnValidate` then writes the settings under that name.
 */
#pragma once

#include <string>

#include "effects/parameters/particle_custom_data_float.h"
#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

enum class AnimationType { WholeSheet, SingleRow };
// Starts at 1 so that each value equals its number of channels: `RGB` is 3.
enum class ChannelUsage { R = 1, RG, RGB, RGBA };

void Describe(Engine::TypeBuilder<AnimationType>& type);
void Describe(Engine::TypeBuilder<ChannelUsage>& type);

/// The ids of the sheet properties named after one texture, made once for each name (`IdCacheOf`).
struct TextureSheetAnimationPropertyIdCache {
  explicit TextureSheetAnimationPropertyIdCache(const std::string& textureName);

  Engine::PropertyId UseTextureSheetAnimationId, GridSizeId, AnimationTypeId, ChannelUsageId;
  Engine::PropertyId FrameOverTimeScaleId, FrameOverTimeOffsetId, FrameOverTimeCustomDataId;
};

/// Plays a texture as a sheet of frames.
class TextureSheetAnimationComponent {
 public:
  static void Describe(Engine::TypeBuilder<TextureSheetAnimationComponent>& type);

  explicit TextureSheetAnimationComponent(ParticleCustomDataUsage frameUsage = ParticleCustomDataUsage::None) {
    _frameOverTime.SetUsage(frameUsage);
  }

  void Initialize(const std::string& textureName);
  void OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material, bool useModifier,
                  bool useBlock) const;
  // Hands out the address of a member, so the component must stay in place and alive for as long
  // as the list is used.
  void GetValidCustomDataInfo(CustomDataList& validList) const { validList.push_back(&_frameOverTime); }

 private:
  struct Tiles {
    int columns = 1;
    int rows = 1;

    static void Describe(Engine::TypeBuilder<Tiles>& type);
  };

  // Both ends are included: the default 0 to 1 is two frames.
  struct FrameRange {
    int first = 0;
    int last = 1;

    static void Describe(Engine::TypeBuilder<FrameRange>& type);
  };

  Tiles _tiles;
  FrameRange _range;
  ParticleCustomDataFloat _frameOverTime;
  AnimationType _animationType = AnimationType::WholeSheet;
  ChannelUsage _channelUsage = ChannelUsage::RGBA;
  // The prefix of the property names; empty until `Initialize`.
  std::string _textureName;
};

}  // namespace Pavik::EffectMaterialGenerator
