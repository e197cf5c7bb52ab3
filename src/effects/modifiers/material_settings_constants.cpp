/*
 * Names the values of the blend enumerations and translates settings into the engine's own. The
 * translations throw for a number outside the enumeration instead of falling back to a default.
 */
#include "effects/modifiers/material_settings_constants.h"

#include <fmt/core.h>

namespace Pavik::EffectMaterialGenerator::MaterialSettingsConstants {

// BlendSettingModifier writes these names into the material key, so a changed name changes the
// key.
void Describe(Engine::TypeBuilder<OpacityType>& type) {
  type.Values({{"Opaque", OpacityType::Opaque}, {"Transparent", OpacityType::Transparent}});
}

void Describe(Engine::TypeBuilder<BlendControlType>& type) {
  using enum BlendControlType;
  type.Values({{"Alpha", Alpha}, {"Add", Add}, {"Multiplicative", Multiplicative}});
}

void Describe(Engine::TypeBuilder<BlendOptionType>& type) {
  using enum BlendOptionType;
  type.Values({{"Add", Add}, {"Min", Min}, {"Max", Max}, {"Sub", Sub}, {"RevSub", RevSub}});
}

Engine::BlendOperation BlendOptionTypeToBlendOp(BlendOptionType blendOptionType) {
  switch (blendOptionType) {
    case BlendOptionType::Add:
      return Engine::BlendOperation::Add;
    case BlendOptionType::Min:
      return Engine::BlendOperation::Min;
    case BlendOptionType::Max:
      return Engine::BlendOperation::Max;
    case BlendOptionType::Sub:
      return Engine::BlendOperation::Subtract;
    case BlendOptionType::RevSub:
      return Engine::BlendOperation::ReverseSubtract;
  }
  // The message says in Japanese that an undefined BlendOption was used, and gives its number.
  throw Engine::OutOfRangeError(
      fmt::format("未定義のBlendOption {0} が利用されました", static_cast<int>(blendOptionType)));
}

// The setting says which face is seen and the engine's mode which one is dropped, so the two are
// opposites: Front culls Back, and Both culls nothing.
Engine::CullMode RenderFaceToCullMode(RenderFace renderFace) {
  switch (renderFace) {
    case RenderFace::Front:
      return Engine::CullMode::Back;
    case RenderFace::Back:
      return Engine::CullMode::Front;
    case RenderFace::Both:
      return Engine::CullMode::Off;
  }
  throw Engine::OutOfRangeError();
}

}  // namespace Pavik::EffectMaterialGenerator::MaterialSettingsConstants
