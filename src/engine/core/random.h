#pragma once

#include <cstdint>

namespace Engine {

/// The engine's small generator (PCG32). A seed gives the same numbers on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0);

  /// The generator for everything that needs no sequence of its own. The runtime seeds it from the host's entropy.
  static RandomGenerator& Shared();

  uint32_t Next();
  uint64_t Next64();

  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// In [min, max), or `min` when that is empty.
  int Range(int min, int max);

 private:
  uint64_t _state;
};

}  // namespace Engine
