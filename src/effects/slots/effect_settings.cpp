/*
 * Keeps one slot's shader name and modifiers, and runs those modifiers over the renderer. An
 * update and a release take the same path: build the material key, wrap the slot in a payload,
 * pass it to each modifier in list order, then apply it. Reading and rebuilding both take fresh
 * modifiers from the registry, by shader name.
 */
#include "effects/slots/effect_settings.h"

#include "effects/registry/effect_material_generator_system.h"
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

bool AreOfOneClass(const IModifier& left, const IModifier& right) { return typeid(left) == typeid(right); }

}  // namespace

void BaseEffectSettings::Describe(Engine::TypeBuilder<BaseEffectSettings>& type) {
  type.Field("_enabled", &BaseEffectSettings::_enabled)
      .Field("_shaderName", &BaseEffectSettings::_shaderName)
      .Field("_modifiers", &BaseEffectSettings::_modifiers);
}

void BaseEffectSettings::Read(const Engine::JsonReader& json) {
  const auto name = json.Find("_shaderName");
  const auto modifiers = json.Find("_modifiers");
  // An object under `_modifiers` edits entries that are already in the list, so the new shader's
  // modifiers must be in place before the fields are read. An array replaces the list anyway, so
  // nothing is fetched for it.
  if (name && name->String() != _shaderName && !(modifiers && modifiers->IsArray())) {
    _modifiers = EffectMaterialGeneratorSystem::GetModifiers(name->String()).value_or(ModifierList());
  }
  Engine::ReadFields(Engine::TypeOf<BaseEffectSettings>(), this, json);
}

void BaseEffectSettings::Initialize(const IShaderDescriptor& shaderDescriptor) {
  _shaderName = shaderDescriptor.ShaderName();
  _modifiers = shaderDescriptor.Modifiers();
}

const std::string& BaseEffectSettings::GetMaterialFlagSettings() {
  // The buffer is a member and is cleared rather than replaced, so its storage can serve again
  // from one update to the next.
  _materialNameBuilder.clear();
  for (const auto& modifier : _modifiers) {
    if (modifier) modifier->AddMaterialKeyword(_materialNameBuilder, _shaderName);
  }
  return _materialNameBuilder;
}

void BaseEffectSettings::UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                                          bool useMaterialPropertyBlock) {
  RunModifiers(&IModifier::OnValidate, particleSystem, renderer, useMaterialPropertyBlock);
}

void BaseEffectSettings::OnDisable(const Engine::Handle<Engine::ParticleSystem>& particleSystem,
                                   const Engine::Handle<Engine::Renderer>& renderer, bool useMaterialPropertyBlock) {
  if (particleSystem && renderer) {
    RunModifiers(&IModifier::OnDisable, *particleSystem, *renderer, useMaterialPropertyBlock);
  }
}

void BaseEffectSettings::RunModifiers(void (IModifier::*step)(Payload&), Engine::ParticleSystem& particleSystem,
                                      Engine::Renderer& renderer, bool useMaterialPropertyBlock) {
  // The enabled flag is tested first because looking up an unregistered name logs an error, and a
  // disabled slot should stay quiet.
  if (!_enabled || !EffectMaterialGeneratorSystem::GetValidDescriptor(_shaderName)) return;
  // The payload only borrows the key, which lives in `_materialNameBuilder`. Nothing may rebuild
  // the key while the modifiers run.
  Payload payload(_shaderName, particleSystem, renderer, GetMaterialFlagSettings(), MaterialIndex(),
                  useMaterialPropertyBlock);
  for (const auto& modifier : _modifiers) {
    if (modifier) std::invoke(step, *modifier, payload);
  }
  payload.Apply();
}

void BaseEffectSettings::RebuildModifiers() {
  auto rebuilt = EffectMaterialGeneratorSystem::GetModifiers(_shaderName);
  // An unregistered name gives no list, and the authored modifiers are then left as they are.
  if (!rebuilt) return;
  for (auto& entry : *rebuilt) {
    // Each old modifier is matched at most once, by exact class, and the descriptor decides the
    // order. With old entries A, B1, B2 and a descriptor listing B, A, C, the first B takes B1, A
    // takes A, and C stays new; B2 is left over and dropped.
    const auto old = std::ranges::find_if(
        _modifiers, [&](const auto& modifier) { return modifier && entry && AreOfOneClass(*modifier, *entry); });
    if (old == _modifiers.end()) continue;
    entry = (*old)->Rebuild(*entry);
    _modifiers.erase(old);
  }
  _modifiers = std::move(*rebuilt);
}

void BaseEffectSettings::BuildCustomDataLabelsInfo(CustomDataLabels& labels) const {
  CustomDataList used;
  for (const auto& modifier : _modifiers) {
    if (modifier) modifier->GetValidCustomDataInfo(used);
  }
  for (const ParticleCustomDataFloat* value : used) labels[value->Usage()].push_back(value->Label());
}

void TrailEffectSettings::UpdateParameters(Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                                           bool useMaterialPropertyBlock) {
  // Set before the base call, which returns early for a disabled slot, so that the trails are
  // switched off as well as on.
  particleSystem.trails.isEnabled = IsEnabled();
  BaseEffectSettings::UpdateParameters(particleSystem, renderer, useMaterialPropertyBlock);
}

}  // namespace Pavik::EffectMaterialGenerator
