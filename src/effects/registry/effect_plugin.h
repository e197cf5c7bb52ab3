#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// Bits. A shader with neither draws the particles of a world effect.
enum class ShaderFlags { Default = 0, ForTrail = 1, ForUI = 2 };

constexpr ShaderFlags operator|(ShaderFlags left, ShaderFlags right) {
  return static_cast<ShaderFlags>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr ShaderFlags operator&(ShaderFlags left, ShaderFlags right) {
  return static_cast<ShaderFlags>(static_cast<int>(left) & static_cast<int>(right));
}

/// Names one effect shader, and lists the modifiers that own its parameters.
class IShaderDescriptor {
 public:
  virtual ~IShaderDescriptor() = default;

  /// What effects call the shader, and the start of its material keys. Unique within the plug-in.
  virtual std::string_view ShaderName() const = 0;
  /// What `Engine::Shader::Find` calls it.
  virtual std::string_view ShaderAssetFullName() const = 0;
  virtual ShaderFlags Flags() const = 0;
  /// New modifiers, in the order in which they run.
  virtual ModifierList Modifiers() const = 0;
};

using ShaderDescriptorList = std::vector<std::shared_ptr<const IShaderDescriptor>>;

/// How an application gives the generator its shaders: it lists one class that implements this in a type table.
class IEffectPlugin {
 public:
  static void Describe(Engine::TypeBuilder<IEffectPlugin>& type) { type.Interface(); }

  virtual ~IEffectPlugin() = default;

  virtual ShaderDescriptorList ShaderDescriptors() const = 0;
  /// Whether modifiers switch keywords on materials, and add them to material keys.
  virtual bool UseShaderKeywords() const = 0;
};

}  // namespace Pavik::EffectMaterialGenerator
