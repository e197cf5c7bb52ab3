#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// The names of the layers, in order, from the asset "Settings/Layers". Files write a layer by name or by number.
class Layers final : public Asset {
 public:
  static void Describe(TypeBuilder<Layers>& type) { type.Base<Asset>().Field("names", &Layers::_names); }

  /// -1 for a name that no layer has.
  static int FromName(std::string_view name);
  static int Read(const JsonReader& json);

 private:
  std::vector<std::string> _names;
};

/// A set of layers, all of them by default. Files write it as an array of layers.
struct LayerMask {
  uint32_t bits = ~0u;

  bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
  static void Read(LayerMask& value, const JsonReader& json);
  static Json Write(LayerMask value);
};

}  // namespace Engine
