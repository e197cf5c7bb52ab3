#pragma once

#include <array>
#include <cmath>

#include <glm/vec2.hpp>

/// The reference scene, as the engine and its floors both build it: 60 pegs, 8 moving enemies, 5 balls, 300 particles
/// and 4 labels in a closed box. The templates in assets/Reference repeat the sizes.
namespace Bench::Layout {

inline constexpr float Step = 1.0f / 60;
inline constexpr float Gravity = 8;
inline constexpr glm::ivec2 Window{450, 800};
inline constexpr std::array<glm::vec2, 4> Box{{{-3.5f, -6}, {-3.5f, 6}, {3.5f, 6}, {3.5f, -6}}};

inline constexpr int PegCount = 60;
inline constexpr float PegRadius = 0.15f;

inline glm::vec2 PegPosition(int index) {
  const int row = index / 6;
  return {static_cast<float>(index % 6) - (row % 2 == 0 ? 2.75f : 2.25f), static_cast<float>(row) * 0.8f - 5};
}

inline constexpr int EnemyCount = 8;
inline constexpr float EnemyRadius = 0.3f;

inline glm::vec2 EnemyPosition(int index, int step) {
  const int row = index / 4;
  const float sway = std::sin(static_cast<float>(step % 3600) * Step * 2 + static_cast<float>(index));
  return {static_cast<float>(index % 4) * 1.6f - 2.4f + 0.4f * sway, 3.3f + static_cast<float>(row) * 1.2f};
}

inline constexpr int BallCount = 5;
inline constexpr float BallRadius = 0.2f;
inline constexpr float Bounciness = 0.8f;

/// Each ball is thrown in again every four seconds, so that the scene never comes to rest.
inline bool IsThrown(int index, int step) { return step % 240 == index * 48; }
inline glm::vec2 BallStart(int index) { return {static_cast<float>(index) - 2, 5.5f}; }
inline glm::vec2 BallVelocity(int index) { return {static_cast<float>(index) * 2 - 3.7f, -6}; }

/// Each lives for a second.
inline constexpr int ParticleCount = 300;
inline constexpr float ParticleSpeed = 3;
inline constexpr float ParticleSize = 0.16f;

}  // namespace Bench::Layout
