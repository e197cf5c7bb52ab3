/*
 * Turns layer names into indices through the "Settings/Layers" asset, and layer masks into arrays
 * and back.
 */
#include "engine/assets/layers.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace Engine {

constexpr int LayerCount = 32;

int Layers::FromName(std::string_view name) {
  const auto layers = Assets::Load<Layers>("Settings/Layers");
  if (!layers) return -1;
  const auto index = std::ranges::find(layers->_names, name) - layers->_names.begin();
  // A name that is not found gives the list's size as its index. Names past the first 32 are
  // refused, since a mask has no bit for them.
  return index < std::ssize(layers->_names) && index < LayerCount ? static_cast<int>(index) : -1;
}

int Layers::Read(const JsonReader& json) {
  if (!json.IsString()) return static_cast<int>(json.Integer(0, LayerCount - 1));
  const int layer = FromName(json.String());
  if (layer < 0) json.Fail("expected a layer named in Settings/Layers");
  return layer;
}

void Codec<LayerMask>::Read(LayerMask& value, const JsonReader& json) {
  // Clearing the default first makes an empty array mean no layers.
  value.bits = 0;
  for (const JsonReader& layer : json.Elements()) value.bits |= 1u << Layers::Read(layer);
}

Json Codec<LayerMask>::Write(LayerMask value) {
  Json::Array layers;
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (value.Contains(layer)) layers.emplace_back(layer);
  }
  return layers;
}

}  // namespace Engine
