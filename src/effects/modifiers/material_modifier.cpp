/*
 * Exchanges the payload's material through one of two pools and puts it on the renderer.
 * UseMaterialPropertyBlock picks the pool for both taking and releasing, so it must not change
 * while a material is held, or the material would go back to the wrong pool.
 */
#include "effects/modifiers/material_modifier.h"

#include "effects/pools/sharable_material_pool.h"
#include "effects/pools/unique_material_pool.h"
#include "effects/registry/effect_material_generator_system.h"
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

constexpr size_t SlotCount = 2;

void Release(const Engine::Handle<Engine::Material>& material, bool isShared) {
  isShared ? SharableMaterialPool::Release(material) : UniqueMaterialPool::Release(material);
}

}  // namespace

// The name stands for the material's whole key, so an equal name means that the current material
// still fits.
bool MaterialModifier::IsNeedNewMaterial(std::string_view newMaterialName,
                                         const Engine::Handle<Engine::Material>& currentMaterial) {
  return !currentMaterial || currentMaterial->Name() != newMaterialName;
}

void MaterialModifier::SetMaterialAsset(Payload& payload) {
  const bool isShared = payload.UseMaterialPropertyBlock;
  if (isShared && !IsNeedNewMaterial(payload.MaterialName, payload.Material)) return;
  const IShaderDescriptor* descriptor = EffectMaterialGeneratorSystem::GetValidDescriptor(payload.ShaderName);
  // The shader is looked up before anything is released, so an unknown one leaves the current
  // material in place.
  if (!descriptor) return;
  const auto shader = ShaderManager::GetShader(descriptor->ShaderName(), descriptor->ShaderAssetFullName());

  Release(payload.Material, isShared);
  payload.Material = isShared ? SharableMaterialPool::Get(shader, payload.MaterialName)
                              : UniqueMaterialPool::Get(shader, payload.MaterialName);
  payload.Renderer.SetMaterialAt(payload.MaterialIndex, payload.Material);
}

void MaterialModifier::AddMaterialKeyword(std::string& key, std::string_view shaderName) {
  if (const IShaderDescriptor* descriptor = EffectMaterialGeneratorSystem::GetValidDescriptor(shaderName)) {
    key.append(descriptor->ShaderName()).append("_");
  }
}

void MaterialModifier::OnDisable(Payload& payload) {
  // The materials are read from the renderer, so they have to be released before its slots are
  // cleared.
  for (const auto& material : payload.Renderer.Materials()) Release(material, payload.UseMaterialPropertyBlock);
  // A longer list is dropped whole, since the loop below clears just the first two slots.
  if (payload.Renderer.Materials().size() > SlotCount) payload.Renderer.SetMaterials({});
  for (size_t slot = 0; slot < SlotCount; ++slot) payload.Renderer.SetMaterialAt(slot, nullptr);
}

}  // namespace Pavik::EffectMaterialGenerator
