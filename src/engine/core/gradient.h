#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/type.h"

namespace Engine {

/// A colour that changes along 0 to 1. With no keys it is white.
struct Gradient {
  struct Key {
    float time = 0;
    Color color = Color::White();

    static void Describe(TypeBuilder<Key>& type);
    bool operator==(const Key&) const = default;
  };

  /// In order of time.
  std::vector<Key> keys;

  static void Describe(TypeBuilder<Gradient>& type);
  Color Evaluate(float time) const;
  bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
