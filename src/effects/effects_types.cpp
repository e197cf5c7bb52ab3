/*
 * Gathers the types that the engine has to know by description into one table, named "effects". A
 * component, effect type or modifier has to be in the list to be part of it.
 */
#include "effects/effects_types.h"

#include "effects/canvas/ui_modifier.h"
#include "effects/canvas/ui_overlay_effect_camera.h"
#include "effects/modifiers/albedo_modifier.h"
#include "effects/modifiers/blend_setting_modifier.h"
#include "effects/modifiers/general_settings_modifier.h"
#include "effects/modifiers/gradation_modifiers.h"
#include "effects/modifiers/material_modifier.h"
#include "effects/modifiers/particle_stream_modifier.h"
#include "effects/modifiers/texture_modifiers.h"
#include "effects/modifiers/texture_sheet_animation_modifier.h"
#include "effects/plugin/ks_effect_plugin.h"
#include "effects/slots/property_customizer.h"

namespace Kesto::Effect {

const Engine::TypeTable& EffectsTypes() {
  using namespace Pavik::EffectMaterialGenerator;
  // The table is built on the first call, and later calls return the same one. GradationModifier
  // is not listed itself; GradationMapModifier and RimGradationModifier are, and each names it as
  // its base.
  static const auto table =
      Engine::TypeTable::Of<PropertyCustomizer, CanvasParticleConnector, UIOverlayEffectCamera, NormalEffect, UIEffect,
                            MaterialModifier, BlendSettingModifier, GeneralSettingsModifier, ParticleStreamModifier,
                            AlbedoModifier, FlowModifier, MaskModifier, SwitchMaskModifier, EditableMaskModifier,
                            GradationMapModifier, RimGradationModifier, TextureSheetAnimationModifier, UIModifier,
                            KsEffectPlugin>("effects");
  return table;
}

}  // namespace Kesto::Effect
