/*
 * Turns the blend settings into a render state and writes it on the payload's material.
 * GetRenderState chooses the values by opacity, OnValidate writes them, and AddMaterialKeyword
 * spells the same settings out in the material key. A new setting that changes the material has to
 * go into both, or effects that differ in it could share one material.
 */
#include "effects/modifiers/blend_setting_modifier.h"

#include <fmt/format.h>

#include "effects/registry/effect_material_generator_system.h"
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using Engine::BlendFactor;
using Engine::BlendOperation;

constexpr int OpaqueQueue = 2500;

struct Ids {
  Engine::PropertyId colorOperation = "_BlendOpColor", alphaOperation = "_BlendOpAlpha";
  Engine::PropertyId depthWrite = "_ZWrite", opacity = "_Opacity", cull = "_Cull";
  Engine::PropertyId sourceColor = "_BlendSrcColor", targetColor = "_BlendDstColor";
  Engine::PropertyId sourceAlpha = "_BlendSrcAlpha", targetAlpha = "_BlendDstAlpha";
};

struct Factors {
  BlendFactor source;
  BlendFactor target;
};

Factors FactorsOf(MaterialSettingsConstants::BlendControlType control) {
  using enum MaterialSettingsConstants::BlendControlType;
  switch (control) {
    case Alpha:
      return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    case Add:
      return {BlendFactor::SrcAlpha, BlendFactor::One};
    case Multiplicative:
      return {BlendFactor::DstColor, BlendFactor::Zero};
  }
  throw Engine::OutOfRangeError();
}

/// Its number, if it has no name.
template <class Enum>
std::string NameOf(Enum value) {
  // The search does not throw, so a key can be built from a value outside the enumeration: an
  // unnamed 7 becomes "7".
  const auto values = Engine::TypeOf<Enum>().EnumValues();
  const auto found = std::ranges::find(values, static_cast<int64_t>(value), &Engine::EnumValue::value);
  return found == values.end() ? std::to_string(static_cast<int>(value)) : found->name;
}

}  // namespace

// The keyword refers to a string of the modifier, so a state must not outlive the modifier it came
// from.
struct BlendSettingModifier::RenderState {
  int queue;
  const std::string& keyword;
  BlendOperation colorOperation;
  BlendOperation alphaOperation;
  bool writesDepth;
  // Only the colour factors vary. OnValidate writes Zero and One for alpha, which under Add leaves
  // the target's alpha as it was.
  Factors color;
};

void BlendSettingModifier::Describe(Engine::TypeBuilder<BlendSettingModifier>& type) {
  type.Base<Modifier>()
      .Field("_opacityType", &BlendSettingModifier::_opacityType)
      .Field("_blendControlType", &BlendSettingModifier::_blendControlType)
      .Field("_blendOpColor", &BlendSettingModifier::_blendOpColor)
      .Field("_blendOpAlpha", &BlendSettingModifier::_blendOpAlpha)
      .Field("_cullMode", &BlendSettingModifier::_cullMode)
      .Field("_queueOffset", &BlendSettingModifier::_queueOffset)
      .Field("_opacityOpaque", &BlendSettingModifier::_opacityOpaque)
      .Field("_opacityTransparent", &BlendSettingModifier::_opacityTransparent);
}

BlendSettingModifier::RenderState BlendSettingModifier::GetRenderState() const {
  switch (_opacityType) {
    case OpacityType::Transparent:
      return {.queue = Engine::Material::TransparentQueue,
              .keyword = _opacityTransparent,
              .colorOperation = BlendOptionTypeToBlendOp(_blendOpColor),
              .alphaOperation = BlendOptionTypeToBlendOp(_blendOpAlpha),
              .writesDepth = false,
              .color = FactorsOf(_blendControlType)};
    // The blend control and both operations are ignored here: One and Zero under Add replace the
    // target.
    case OpacityType::Opaque:
      return {.queue = OpaqueQueue,
              .keyword = _opacityOpaque,
              .colorOperation = BlendOperation::Add,
              .alphaOperation = BlendOperation::Add,
              .writesDepth = true,
              .color = {BlendFactor::One, BlendFactor::Zero}};
  }
  throw Engine::OutOfRangeError();
}

void BlendSettingModifier::OnValidate(Payload& payload) {
  static const Ids ids;
  // The whole state is worked out before the first write, so an opacity or blend setting out of
  // range throws with the material untouched.
  const RenderState state = GetRenderState();
  Engine::Material& material = *payload.Material;
  const auto set = [&](Engine::PropertyId id, auto value) {
    material.Properties().SetInt(id, static_cast<int>(value));
  };

  // The sum is taken in double because a large offset could overflow an int. An opaque material
  // with an offset of -10 gets 2500 - 10 = 2490.
  material.SetRenderQueue(Engine::SaturatingCast(static_cast<double>(state.queue) + _queueOffset));
  UpdateMaterialKeyword(payload, state.keyword);
  set(ids.colorOperation, state.colorOperation);
  set(ids.alphaOperation, state.alphaOperation);
  set(ids.depthWrite, state.writesDepth);
  payload.SetProperty(ids.opacity, _opacityType);
  set(ids.cull, _cullMode);
  set(ids.sourceColor, state.color.source);
  set(ids.targetColor, state.color.target);
  set(ids.sourceAlpha, BlendFactor::Zero);
  set(ids.targetAlpha, BlendFactor::One);
}

// With the default settings, the part after the opacity and cull names is
// "AlphaAddAddZWriteOffQueueOffset0". The blend names are added for opaque materials too, so two
// of them that differ only there get different keys.
void BlendSettingModifier::AddMaterialKeyword(std::string& key, std::string_view) {
  fmt::format_to(std::back_inserter(key), "{}{}{}{}{}{}QueueOffset{}", NameOf(_opacityType), NameOf(_cullMode),
                 NameOf(_blendControlType), NameOf(_blendOpColor), NameOf(_blendOpAlpha),
                 _opacityType == OpacityType::Opaque ? "ZWriteON" : "ZWriteOff", _queueOffset);
}

void BlendSettingModifier::UpdateMaterialKeyword(Payload& payload, const std::string& keyword) {
  // The keyword of the other opacity is not switched off, so this relies on MaterialModifier
  // having put in a material that does not carry it.
  if (EffectMaterialGeneratorSystem::UseShaderKeywords()) payload.Material->SetKeyword(keyword, true);
}

}  // namespace Pavik::EffectMaterialGenerator
