#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effects/registry/effect_plugin.h"
#include "effects/registry/shader_manager.h"

/// Finds the application's plug-in, the first class in the type tables that implements `IEffectPlugin`, and answers
/// for its descriptors. Without a plug-in it logs one error, and no name is registered.
namespace Pavik::EffectMaterialGenerator::EffectMaterialGeneratorSystem {

/// Has an effect once; every other operation begins with it. Two descriptors of one name are an `ArgumentError`.
void Initialize();

bool UseShaderKeywords();
ShaderDescriptorList ShaderDescriptors();

/// Both log an error and give nothing for a name that is not registered.
const IShaderDescriptor* GetValidDescriptor(std::string_view shaderName);
std::optional<ModifierList> GetModifiers(std::string_view shaderName);

/// The names of each kind of shader, in the plug-in's order. They may be replaced.
std::vector<std::string>& AvailableCoreShaderLabels();
std::vector<std::string>& AvailableTrailShaderLabels();
std::vector<std::string>& AvailableUICoreShaderLabels();
std::vector<std::string>& AvailableUITrailShaderLabels();

/// The first of their kind; an `OutOfRangeError` if there is none.
const IShaderDescriptor* GetDefaultCoreShaderDescriptor();
const IShaderDescriptor* GetDefaultUICoreShaderDescriptor();
/// The first of their kind, or null.
const IShaderDescriptor* GetDefaultTrailShaderDescriptor();
const IShaderDescriptor* GetDefaultUITrailShaderDescriptor();

void SetupShaders(ShaderTable shaderList);
/// Sets up the shader of every descriptor whose asset exists.
void LoadShaders();

}  // namespace Pavik::EffectMaterialGenerator::EffectMaterialGeneratorSystem
