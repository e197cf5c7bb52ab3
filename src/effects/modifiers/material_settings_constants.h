#pragma once

#include "engine/render/material.h"

/// The choices of `BlendSettingModifier`, and how they become the engine's blend and cull values.
namespace Pavik::EffectMaterialGenerator::MaterialSettingsConstants {

enum class OpacityType { Opaque, Transparent };
enum class BlendControlType { Alpha, Add, Multiplicative };
enum class BlendOptionType { Add, Min, Max, Sub, RevSub };
enum class RenderFace { Front, Back, Both };

void Describe(Engine::TypeBuilder<OpacityType>& type);
void Describe(Engine::TypeBuilder<BlendControlType>& type);
void Describe(Engine::TypeBuilder<BlendOptionType>& type);

/// Both throw an `OutOfRangeError` for a value outside its enumeration.
Engine::BlendOperation BlendOptionTypeToBlendOp(BlendOptionType blendOptionType);
Engine::CullMode RenderFaceToCullMode(RenderFace renderFace);

}  // namespace Pavik::EffectMaterialGenerator::MaterialSettingsConstants
