/*
 * Supplies the four sample shader descriptors to the generator and loads their shaders.
 * `LoadShaders` fills a local table and hands it over only after the last descriptor.
 */
#include "effects/plugin/ks_effect_plugin.h"

#include <fmt/core.h>

#include "effects/plugin/sample_shader_descriptors.h"
#include "effects/registry/effect_material_generator_system.h"

namespace Kesto::Effect {

using namespace Pavik::EffectMaterialGenerator;

// Makes new descriptors on every call, so pointers from two calls are never the same objects.
ShaderDescriptorList KsEffectPlugin::ShaderDescriptors() const {
  return {std::make_shared<Sample::SpatialSampleEffectShaderDescriptor>(),
          std::make_shared<Sample::SpatialTrailSampleEffectShaderDescriptor>(),
          std::make_shared<Sample::UISampleEffectShaderDescriptor>(),
          std::make_shared<Sample::UITrailSampleEffectShaderDescriptor>()};
}

void KsEffectShaderPreloader::LoadShaders() {
  ShaderTable shaders;
  for (const auto& descriptor : EffectMaterialGeneratorSystem::ShaderDescriptors()) {
    const std::string_view name = descriptor->ShaderName();
    // `emplace` leaves an existing entry alone and reports it, whereas `operator[]` would silently
    // replace the first shader.
    if (!shaders.emplace(name, Engine::Shader::Find(descriptor->ShaderAssetFullName())).second) {
      throw Engine::ArgumentError(fmt::format("Two shader descriptors are named {}.", name));
    }
  }
  EffectMaterialGeneratorSystem::SetupShaders(std::move(shaders));
}

}  // namespace Kesto::Effect
