/*
 * Declares a simulation that is its own contact listener: Box2D calls BeginContact while RunFrame
 * steps the world, and HitCount gives the running total.
 */
#pragma once

#include <array>
#include <random>

#include <box2d/box2d.h>

#include "reference_layout.h"

namespace Bench {

/// The reference scene without the engine: Box2D and a plain loop over particles.
class BareSimulation final : private b2ContactListener {
 public:
  BareSimulation();

  void RunFrame();
  int HitCount() const { return _hitCount; }

 private:
  struct Particle {
    glm::vec2 position{0};
    glm::vec2 velocity{0};
    float age = 0;
  };

  b2Body* AddCircle(b2BodyType type, glm::vec2 position, float radius);
  void MoveParticles();
  void BeginContact(b2Contact*) override { ++_hitCount; }

  b2World _world{{0, -Layout::Gravity}};
  // The world owns the bodies that these point to and frees them when it is destroyed.
  std::array<b2Body*, Layout::EnemyCount> _enemies{};
  std::array<b2Body*, Layout::BallCount> _balls{};
  std::array<Particle, Layout::ParticleCount> _particles;
  std::minstd_rand _random;
  int _step = 0;
  int _hitCount = 0;
};

}  // namespace Bench
