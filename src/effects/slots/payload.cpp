/*
 * Prepares a renderer's slot for the modifiers and hands the result back. The constructor takes
 * the slot's property block out of the renderer, the modifiers fill it, and `Apply` must follow to
 * return it; until then the renderer holds an empty one.
 */
#include "effects/slots/payload.h"

namespace Pavik::EffectMaterialGenerator {

Payload::Payload(std::string_view shaderName, Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
                 std::string_view materialName, int materialIndex, bool useMaterialPropertyBlock)
    : ShaderName(shaderName),
      ParticleSystem(particleSystem),
      Renderer(renderer),
      MaterialIndex(materialIndex),
      UseMaterialPropertyBlock(useMaterialPropertyBlock),
      MaterialName(materialName) {
  // Checked before the cast, which would turn -1 into a huge index.
  if (materialIndex < 0) throw Engine::OutOfRangeError("A material slot cannot be negative.");
  const auto slot = static_cast<size_t>(materialIndex);
  Material = renderer.MaterialAt(slot);
  renderer.SetMaterialAt(slot, Material);
  // The slot's block is borrowed for its storage, so that an effect can be switched on and off without allocating.
  if (useMaterialPropertyBlock) std::swap(MaterialPropertyBlock, renderer.Overrides(slot));
  // The borrowed block still holds the last update's values.
  MaterialPropertyBlock.Clear();
}

Engine::ParticleSystemRenderer& Payload::ParticleRenderer() const {
  // The pointer form of the cast gives null on a mismatch, which becomes the engine's own error.
  auto* renderer = dynamic_cast<Engine::ParticleSystemRenderer*>(&Renderer);
  if (!renderer) throw Engine::InvalidCastError("The effect's renderer is not a ParticleSystemRenderer.");
  return *renderer;
}

void Payload::Apply() {
  if (UseMaterialPropertyBlock) Renderer.Overrides(MaterialIndex) = std::move(MaterialPropertyBlock);
}

}  // namespace Pavik::EffectMaterialGenerator
