/*
 * Builds the modifier lists of the four sample shaders. Each call makes new modifiers, so no list
 * shares its state with another. The lists for particles give each float of custom data to a
 * single purpose, while those for trails use none for their textures.
 */
#include "effects/plugin/sample_shader_descriptors.h"

#include "effects/canvas/ui_modifier.h"
#include "effects/modifiers/albedo_modifier.h"
#include "effects/modifiers/blend_setting_modifier.h"
#include "effects/modifiers/general_settings_modifier.h"
#include "effects/modifiers/gradation_modifiers.h"
#include "effects/modifiers/material_modifier.h"
#include "effects/modifiers/particle_stream_modifier.h"
#include "effects/modifiers/texture_modifiers.h"

namespace Pavik::EffectMaterialGenerator::Sample {
namespace {

using enum ParticleCustomDataUsage;
using std::make_shared;

// Both scroll axes are driven by the same float, so a scrolling texture takes up one of the eight
// and not two. With `None` the texture still supports scrolling, but no custom data drives it.
constexpr TextureOptions ScrolledBy(ParticleCustomDataUsage usage) {
  return {.hasTilingAndOffset = true, .hasRotation = true, .hasScroll = true, .scrollU = usage, .scrollV = usage};
}

}  // namespace

// Every one of the eight floats from `_1X` to `_2W` is taken exactly once: one by the albedo, one
// by the gradation and two each by the flow and the two masks. Another modifier that needs a float
// would have to share one or take it from these.
ModifierList SpatialSampleEffectShaderDescriptor::Modifiers() const {
  return {make_shared<MaterialModifier>(),
          make_shared<BlendSettingModifier>(),
          make_shared<GeneralSettingsModifier>(),
          make_shared<AlbedoModifier>("_MainTex", ScrolledBy(_1X)),
          make_shared<GradationMapModifier>("_AlbedoGradationTex", "Use AlbedoGradation", _1Y),
          make_shared<FlowModifier>("_FlowTex", ScrolledBy(_1Z), _1W),
          make_shared<SwitchMaskModifier>("_SwitchMaskTex", ScrolledBy(_2X), _2Y),
          make_shared<SwitchMaskModifier>("_AdditionalSwitchMaskTex", ScrolledBy(_2Z), _2W),
          ParticleStreamUtility::CommonParticleStreamModifier()};
}

ModifierList SpatialTrailSampleEffectShaderDescriptor::Modifiers() const {
  return {make_shared<MaterialModifier>(), make_shared<BlendSettingModifier>(), make_shared<GeneralSettingsModifier>(),
          make_shared<AlbedoModifier>("_MainTex", ScrolledBy(None)),
          make_shared<GradationMapModifier>("_AlbedoGradationTex", "AlbedoGradation", None)};
}

// Divides the floats just as the spatial list does, but begins with a `UIModifier`, ends with the
// UI form of the particle stream modifier and calls its albedo texture `_AlbedoTex` instead of
// `_MainTex`.
ModifierList UISampleEffectShaderDescriptor::Modifiers() const {
  return {make_shared<UIModifier>(1),
          make_shared<MaterialModifier>(),
          make_shared<BlendSettingModifier>(),
          make_shared<GeneralSettingsModifier>(),
          make_shared<AlbedoModifier>("_AlbedoTex", ScrolledBy(_1X)),
          make_shared<GradationMapModifier>("_AlbedoGradationTex", "AlbedoGradation", _1Y),
          make_shared<FlowModifier>("_FlowTex", ScrolledBy(_1Z), _1W),
          make_shared<SwitchMaskModifier>("_SwitchMaskTex", ScrolledBy(_2X), _2Y),
          make_shared<SwitchMaskModifier>("_AdditionalSwitchMaskTex", ScrolledBy(_2Z), _2W),
          ParticleStreamUtility::CommonParticleStreamUIModifier()};
}

// The albedo leaves `hasScroll` at false, so it has no scrolling at all, unlike the spatial
// trail's `ScrolledBy(None)`.
ModifierList UITrailSampleEffectShaderDescriptor::Modifiers() const {
  return {make_shared<MaterialModifier>(), make_shared<BlendSettingModifier>(), make_shared<GeneralSettingsModifier>(),
          make_shared<AlbedoModifier>("_AlbedoTex", TextureOptions{.hasTilingAndOffset = true, .hasRotation = true}),
          make_shared<GradationMapModifier>("_AlbedoGradationTex", "Use AlbedoGradation", None)};
}

}  // namespace Pavik::EffectMaterialGenerator::Sample
