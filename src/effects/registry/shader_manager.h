#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace Pavik::EffectMaterialGenerator {

/// By the `ShaderName` of their descriptors.
using ShaderTable = std::map<std::string, Engine::Handle<Engine::Shader>, std::less<>>;

/// The loaded effect shaders. They must be set before the first effect is enabled.
namespace ShaderManager {

/// Replaces the whole table. Shaders that are absent or not valid are dropped silently.
void SetShaders(ShaderTable shaderList);

/// Throws an `InvalidOperationError` that names the asset if the table has no such shader.
Engine::Handle<Engine::Shader> GetShader(std::string_view shaderName, std::string_view shaderAssetFullName);

/// False for the shader that stands in for a broken one.
bool IsValidEffectShader(const Engine::Shader& shader);

}  // namespace ShaderManager
}  // namespace Pavik::EffectMaterialGenerator
