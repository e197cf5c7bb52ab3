/*
 * Gives the optional textures of an effect one common course and lets each kind fill in its own
 * values. The base class works out names at first use, sets the keyword, writes the texture and
 * then calls the derived class to write the rest. Names that end in a fixed prefix are shared by
 * all instances of a kind, while names built from the texture's name let several instances live in
 * one shader. The custom data lists hold pointers into the modifiers, so a list must not outlive
 * the modifiers that filled it.
 */
#include "effects/modifiers/texture_modifiers.h"

#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

// The value throws if its ids are not set, so this may only run after `InitializeValues`.
// `OnValidate` sees to that by calling `EnsureInitialized` first.
void Write(const ParticleCustomDataFloat& value, Payload& payload) {
  value.OnValidate(payload.MaterialPropertyBlock, payload.Material, payload.UseMaterialPropertyBlock);
}

}  // namespace

void OptionalTextureModifier::Describe(Engine::TypeBuilder<OptionalTextureModifier>& type) {
  // `_component` is not registered here, because each kind registers it under a field name of its
  // own, `_flowComponent` or `_maskComponent`.
  type.Base<NamedModifier>()
      .Field("_inUse", &OptionalTextureModifier::_inUse)
      .Field("_textureName", &OptionalTextureModifier::_textureName);
}

OptionalTextureModifier::OptionalTextureModifier(std::string textureName, const TextureOptions& options)
    : _textureName(std::move(textureName)) {
  _component.SetOption(options);
}

// The texture's own properties stop at the use flag when it is off, but `WriteValues` runs either
// way, so a threshold or flow power is written even for a texture that is not in use.
void OptionalTextureModifier::OnValidate(Payload& payload) {
  EnsureInitialized();
  _component.SetMaterialKeyword(payload.Material, _inUse);
  _component.OnValidate(payload.MaterialPropertyBlock, payload.Material, _inUse, payload.UseMaterialPropertyBlock);
  WriteValues(payload);
}

// The key grows under the same condition that sets the keyword in `OnValidate`, so a material's
// key and its keywords agree. The shader's name plays no part.
void OptionalTextureModifier::AddMaterialKeyword(std::string& key, std::string_view) {
  EnsureInitialized();
  _component.AddMaterialKeyword(key, _inUse);
}

void OptionalTextureModifier::GetValidCustomDataInfo(CustomDataList& validList) {
  EnsureInitialized();
  // A texture that is switched off lists nothing, so its values claim no custom data even if they
  // have a usage set.
  if (_inUse) ListCustomData(validList);
}

// Runs again after a load or a rebuild, so everything derived from `_textureName` must be set here
// and not in a constructor.
void OptionalTextureModifier::Initialize() {
  _component.Initialize(_textureName);
  InitializeValues();
}

void OptionalTextureModifier::TakeNamesFrom(const IModifier& other) {
  // The cast relies on `Rebuild` having compared the two classes. Only the name is taken; the
  // texture, the values and `_inUse` stay as they were.
  _textureName = static_cast<const OptionalTextureModifier&>(other)._textureName;
}

void FlowModifier::Describe(Engine::TypeBuilder<FlowModifier>& type) {
  type.Base<OptionalTextureModifier>()
      .Field("_flowComponent", &FlowModifier::_component)
      .Field("_flowPower", &FlowModifier::_flowPower)
      .Field("_flowChangeMasks", &FlowModifier::_flowChangeMasks);
}

FlowModifier::FlowModifier(std::string textureName, const TextureOptions& options, ParticleCustomDataUsage flowPower)
    : OptionalTextureModifier(std::move(textureName), options) {
  _flowPower.SetUsage(flowPower);
}

// Only the label contains the texture's name. The properties are `_FlowPowerScale`,
// `_FlowPowerOffset` and `_FlowPowerCustomData` for every instance, so two flow modifiers on one
// material would overwrite each other.
void FlowModifier::InitializeValues() { _flowPower.Initialize(TextureName() + ":FlowPower", "_FlowPower"); }

void FlowModifier::WriteValues(Payload& payload) const {
  // The name does not depend on the texture, so one id serves all instances and is made at the
  // first call.
  static const Engine::PropertyId changesMasks = "_FlowChangeMasks";
  Write(_flowPower, payload);
  payload.SetProperty(changesMasks, _flowChangeMasks);
}

void FlowModifier::ListCustomData(CustomDataList& validList) const {
  // The modifier's own value goes in first, then the texture's two scroll values if it has
  // scrolling.
  validList.push_back(&_flowPower);
  _component.GetValidCustomDataInfo(validList);
}

void MaskModifier::Describe(Engine::TypeBuilder<MaskModifier>& type) {
  type.Base<OptionalTextureModifier>()
      .Field("_maskComponent", &MaskModifier::_component)
      .Field("_maskThreshold", &MaskModifier::_maskThreshold);
}

MaskModifier::MaskModifier(std::string textureName, const TextureOptions& options, ParticleCustomDataUsage threshold)
    : OptionalTextureModifier(std::move(textureName), options) {
  _maskThreshold.SetUsage(threshold);
}

// As with the flow power, the property prefix is fixed, which limits a shader to one such mask.
void MaskModifier::InitializeValues() { _maskThreshold.Initialize(TextureName() + ":MaskThreshold", "_MaskThreshold"); }

void MaskModifier::WriteValues(Payload& payload) const { Write(_maskThreshold, payload); }

void MaskModifier::ListCustomData(CustomDataList& validList) const {
  validList.push_back(&_maskThreshold);
  _component.GetValidCustomDataInfo(validList);
}

void Describe(Engine::TypeBuilder<MaskType>& type) {
  type.Values({{"Alpha", MaskType::Alpha}, {"Dissolve", MaskType::Dissolve}, {"Simple", MaskType::Simple}});
}

void SwitchMaskModifier::Describe(Engine::TypeBuilder<SwitchMaskModifier>& type) {
  type.Base<OptionalTextureModifier>()
      .Field("_maskComponent", &SwitchMaskModifier::_component)
      .Field("_maskThreshold", &SwitchMaskModifier::_maskThreshold)
      .Field("_maskType", &SwitchMaskModifier::_maskType);
}

SwitchMaskModifier::SwitchMaskModifier(std::string textureName, const TextureOptions& options,
                                       ParticleCustomDataUsage threshold)
    : OptionalTextureModifier(std::move(textureName), options) {
  _maskThreshold.SetUsage(threshold);
}

void SwitchMaskModifier::InitializeValues() {
  // The prefix contains the texture's name: "_MaskTex" gives `_MaskTexThresholdScale` and its
  // siblings, so several of these masks can share a shader.
  _maskThreshold.Initialize(TextureName() + ":MaskThreshold", TextureName() + ThresholdPrefix);
  _maskTypeId.emplace(TextureName() + "MaskType");
}

void SwitchMaskModifier::WriteValues(Payload& payload) const {
  Write(_maskThreshold, payload);
  // The enumerator's position is what the shader receives: `Alpha` is 0, `Dissolve` 1 and `Simple`
  // 2, so reordering them changes the result. The id is empty until `InitializeValues`, and
  // `value()` would throw then.
  payload.SetProperty(_maskTypeId.value(), static_cast<float>(_maskType));
}

void SwitchMaskModifier::ListCustomData(CustomDataList& validList) const {
  validList.push_back(&_maskThreshold);
  _component.GetValidCustomDataInfo(validList);
}

void EditableMaskModifier::Describe(Engine::TypeBuilder<EditableMaskModifier>& type) {
  type.Base<OptionalTextureModifier>()
      .Field("_maskComponent", &EditableMaskModifier::_component)
      .Field("_threshold", &EditableMaskModifier::_threshold)
      .Field("_sharpness", &EditableMaskModifier::_sharpness);
}

EditableMaskModifier::EditableMaskModifier(std::string textureName, const TextureOptions& options,
                                           ParticleCustomDataUsage threshold, ParticleCustomDataUsage sharpness)
    : OptionalTextureModifier(std::move(textureName), options) {
  _threshold.SetUsage(threshold);
  _sharpness.SetUsage(sharpness);
}

void EditableMaskModifier::InitializeValues() {
  // Both values get property names from the texture's name, so "_MaskTex" yields
  // `_MaskTexThresholdOffset` and `_MaskTexSharpnessOffset`.
  _threshold.Initialize(TextureName() + ":Threshold", TextureName() + ThresholdPrefix);
  _sharpness.Initialize(TextureName() + ":Sharpness", TextureName() + SharpnessPrefix);
}

void EditableMaskModifier::WriteValues(Payload& payload) const {
  Write(_threshold, payload);
  Write(_sharpness, payload);
}

void EditableMaskModifier::ListCustomData(CustomDataList& validList) const {
  // The texture's scroll values come before the modifier's own here, the reverse of the other
  // kinds, so a mask with scrolling lists scroll U, scroll V, threshold and sharpness.
  _component.GetValidCustomDataInfo(validList);
  validList.insert(validList.end(), {&_threshold, &_sharpness});
}

}  // namespace Pavik::EffectMaterialGenerator
