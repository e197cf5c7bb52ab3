#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

Payload::Payload(std::string shaderName, Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                 std::string materialName, int materialIndex, bool useMaterialPropertyBlock)
    : ShaderName(std::move(shaderName)),
      ParticleSystem(particleSystem),
      Renderer(renderer),
      MaterialIndex(materialIndex),
      UseMaterialPropertyBlock(useMaterialPropertyBlock),
      MaterialName(std::move(materialName)) {
  if (materialIndex < 0) throw Engine::OutOfRangeError("A material slot cannot be negative.");
  const auto slot = static_cast<size_t>(materialIndex);
  if (slot >= renderer.Materials().size()) {
    auto materials = renderer.Materials();
    materials.resize(slot + 1);
    renderer.SetMaterials(std::move(materials));
  }
  Material = renderer.MaterialAt(slot);
}

Engine::ParticleSystemRenderer& Payload::ParticleRenderer() const {
  auto* renderer = dynamic_cast<Engine::ParticleSystemRenderer*>(&Renderer);
  if (!renderer) throw Engine::InvalidCastError("The effect's renderer is not a ParticleSystemRenderer.");
  return *renderer;
}

void Payload::Apply() const {
  if (UseMaterialPropertyBlock) Renderer.Overrides(MaterialIndex) = MaterialPropertyBlock;
}

}  // namespace Pavik::EffectMaterialGenerator
