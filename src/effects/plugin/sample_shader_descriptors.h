#pragma once

#include "effects/registry/effect_plugin.h"

/// One shader of each kind. The two for particles have an albedo, a gradation map, a flow and two masks, which share
/// eight floats of custom data (docs/effects.md); the two for trails have an albedo and a gradation map.
namespace Pavik::EffectMaterialGenerator::Sample {

class SpatialSampleEffectShaderDescriptor final : public IShaderDescriptor {
 public:
  std::string_view ShaderName() const override { return "SpatialSample"; }
  std::string_view ShaderAssetFullName() const override { return "Pavik/Sample/SpatialEffect"; }
  ShaderFlags Flags() const override { return ShaderFlags::Default; }
  ModifierList Modifiers() const override;
};

class SpatialTrailSampleEffectShaderDescriptor final : public IShaderDescriptor {
 public:
  std::string_view ShaderName() const override { return "SpatialTrailSample"; }
  std::string_view ShaderAssetFullName() const override { return "Pavik/Sample/SpatialTrailEffect"; }
  ShaderFlags Flags() const override { return ShaderFlags::ForTrail; }
  ModifierList Modifiers() const override;
};

class UISampleEffectShaderDescriptor final : public IShaderDescriptor {
 public:
  std::string_view ShaderName() const override { return "UISample"; }
  std::string_view ShaderAssetFullName() const override { return "Pavik/Sample/UISampleEffect"; }
  ShaderFlags Flags() const override { return ShaderFlags::ForUI; }
  ModifierList Modifiers() const override;
};

class UITrailSampleEffectShaderDescriptor final : public IShaderDescriptor {
 public:
  std::string_view ShaderName() const override { return "UITrailSampleEffect"; }
  std::string_view ShaderAssetFullName() const override { return "Pavik/Sample/UITrailSampleEffect"; }
  ShaderFlags Flags() const override { return ShaderFlags::ForTrail | ShaderFlags::ForUI; }
  ModifierList Modifiers() const override;
};

}  // namespace Pavik::EffectMaterialGenerator::Sample
