#pragma once

#include <algorithm>
#include <functional>

#include "app/kesto.h"
#include "engine/core/type_builder.h"

namespace Kesto::Brackle {

/// A strength of launch, chosen by a band of downward pull. Levels compare by their number alone.
class SlingLevel {
 public:
  /// Level -1, which a pull outside every band gives. It fires nothing.
  static const SlingLevel Invalid;

  static void Describe(TypeBuilder<SlingLevel>& type);

  constexpr SlingLevel() = default;
  constexpr SlingLevel(int number, Vector2 launchVelocity, float from, float to, Color color)
      : level(number), velocity(launchVelocity), minY(from), maxY(to), simulatorColor(color) {}

  int Level() const { return level; }
  Vector2 Velocity() const { return velocity; }
  float MinY() const { return minY; }
  float MaxY() const { return maxY; }
  Color SimulatorColor() const { return simulatorColor; }

  /// Both ends of the band are in it.
  bool CanShoot(float deltaY) const { return minY <= deltaY && deltaY <= maxY; }
  float VibrationSeconds() const { return std::max(0.001f, static_cast<float>(level) * 0.003f); }
  /// The key code of the level's digit.
  int InputKey() const { return static_cast<int>(unsigned{'0'} + static_cast<unsigned>(level)); }

  bool operator==(const SlingLevel& other) const { return level == other.level; }

 private:
  int level = 0;
  Vector2 velocity{0};
  float minY = 0;
  float maxY = 0;
  Color simulatorColor{0, 0, 0, 0};
};

inline constexpr SlingLevel SlingLevel::Invalid{-1, Vector2(0), 0, 0, Color{0, 0, 0, 0}};

}  // namespace Kesto::Brackle

template <>
struct std::hash<Kesto::Brackle::SlingLevel> {
  size_t operator()(const Kesto::Brackle::SlingLevel& level) const noexcept {
    return static_cast<size_t>(level.Level());
  }
};
