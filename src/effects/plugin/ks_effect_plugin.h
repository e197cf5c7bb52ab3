#pragma once

#include "effects/registry/effect_plugin.h"

namespace Kesto::Effect {

/// The game's effect shaders: the generator's four samples, without keywords.
class KsEffectPlugin final : public Pavik::EffectMaterialGenerator::IEffectPlugin {
 public:
  Pavik::EffectMaterialGenerator::ShaderDescriptorList ShaderDescriptors() const override;
  bool UseShaderKeywords() const override { return false; }
};

namespace KsEffectShaderPreloader {

/// Must run before the first effect is enabled. A shader name that comes twice is an `ArgumentError`, and nothing is
/// registered then.
void LoadShaders();

}  // namespace KsEffectShaderPreloader
}  // namespace Kesto::Effect
