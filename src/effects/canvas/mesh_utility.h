#pragma once

#include <cmath>
#include <span>

#include "engine/core/color.h"

namespace Pavik::EffectMaterialGenerator::MeshUtility {

/// Encodes linear colours as sRGB, and leaves their alpha alone. The engine's own colours are sRGB throughout.
inline void GammaCollection(std::span<Engine::Color> colors) {
  const auto encode = [](float linear) {
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
  };
  for (Engine::Color& color : colors) color = {encode(color.r), encode(color.g), encode(color.b), color.a};
}

}  // namespace Pavik::EffectMaterialGenerator::MeshUtility
