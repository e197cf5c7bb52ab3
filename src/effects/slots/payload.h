#pragma once

#include <string_view>

#include "effects/slots/property_setter.h"
#include "engine/particles/particle_system_renderer.h"

namespace Pavik::EffectMaterialGenerator {

/// What the modifiers work on during one update or release of a slot.
struct Payload {
  /// Gives the renderer the slot, if it has too few. The two names are only borrowed.
  Payload(std::string_view shaderName, Engine::ParticleSystem& particleSystem, Engine::Renderer& renderer,
          std::string_view materialName, int materialIndex, bool useMaterialPropertyBlock);

  const std::string_view ShaderName;
  Engine::ParticleSystem& ParticleSystem;
  Engine::Renderer& Renderer;
  /// Starts empty: nothing is carried over from the last update.
  Engine::PropertyBlock MaterialPropertyBlock;
  /// The one in the slot, if any.
  Engine::Handle<Engine::Material> Material;
  const int MaterialIndex;
  const bool UseMaterialPropertyBlock;
  /// The material key.
  const std::string_view MaterialName;

  /// Throws an `InvalidCastError` if the renderer is of another kind.
  Engine::ParticleSystemRenderer& ParticleRenderer() const;

  /// Writes a value where this slot keeps its own: into the block, or into its material.
  template <class Value>
  void SetProperty(Engine::PropertyId id, const Value& value) {
    PropertySetter::SetProperty(MaterialPropertyBlock, Material, id, value, UseMaterialPropertyBlock);
  }

  /// Hands the block to the renderer, if blocks are used.
  void Apply();
};

}  // namespace Pavik::EffectMaterialGenerator
