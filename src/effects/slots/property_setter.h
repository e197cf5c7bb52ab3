#pragma once

#include "engine/render/material.h"

namespace Pavik::EffectMaterialGenerator::PropertySetter {

/// Writes an integer, a flag (as 0 or 1), a texture, a vector, a float or a colour into the block if `usePropertyBlock`
/// holds, and otherwise into the material.
template <class Value>
void SetProperty(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material, Engine::PropertyId id,
                 const Value& value, bool usePropertyBlock) {
  Engine::PropertyBlock& target = usePropertyBlock ? block : material->Properties();
  if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
    target.SetInt(id, static_cast<int>(value));
  } else if constexpr (std::same_as<Value, float>) {
    target.SetFloat(id, value);
  } else if constexpr (std::same_as<Value, Engine::Vector4>) {
    target.SetVector(id, value);
  } else if constexpr (std::same_as<Value, Engine::Color>) {
    target.SetColor(id, value);
  } else {
    target.SetTexture(id, value);
  }
}

}  // namespace Pavik::EffectMaterialGenerator::PropertySetter
