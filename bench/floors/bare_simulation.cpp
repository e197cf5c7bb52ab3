/*
 * Plays the reference layout with Box2D and an array of particles. The constructor fills the
 * world; each RunFrame then steers the enemies, throws the balls that are due, steps the world and
 * moves the particles. Time advances by Layout::Step a call, whatever the clock says.
 */
#include "floors/bare_simulation.h"

#include <numbers>

namespace Bench {
namespace {

b2Vec2 ToBox2D(glm::vec2 vector) { return {vector.x, vector.y}; }

}  // namespace

BareSimulation::BareSimulation() {
  // The world keeps this address, so the object must stay where it was built.
  _world.SetContactListener(this);

  const b2BodyDef still;
  b2Body* box = _world.CreateBody(&still);
  for (size_t i = 0; i < Layout::Box.size(); ++i) {
    b2EdgeShape side;
    side.SetTwoSided(ToBox2D(Layout::Box[i]), ToBox2D(Layout::Box[(i + 1) % Layout::Box.size()]));
    box->CreateFixture(&side, 0);
  }

  for (int i = 0; i < Layout::PegCount; ++i) AddCircle(b2_staticBody, Layout::PegPosition(i), Layout::PegRadius);
  for (int i = 0; i < Layout::EnemyCount; ++i) {
    _enemies[i] = AddCircle(b2_kinematicBody, Layout::EnemyPosition(i, 0), Layout::EnemyRadius);
  }
  for (int i = 0; i < Layout::BallCount; ++i) {
    _balls[i] = AddCircle(b2_dynamicBody, Layout::BallStart(i), Layout::BallRadius);
  }
  // Staggered ages, from 0 to just under 1, spread the respawns over a second instead of bunching
  // them on one frame.
  for (int i = 0; i < Layout::ParticleCount; ++i) _particles[i].age = static_cast<float>(i) / Layout::ParticleCount;
}

b2Body* BareSimulation::AddCircle(b2BodyType type, glm::vec2 position, float radius) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = ToBox2D(position);
  // Box2D sweeps bullets against other dynamic bodies as well, so fast balls do not pass through
  // each other between steps.
  definition.bullet = type == b2_dynamicBody;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1;
  fixture.friction = 0;
  fixture.restitution = Layout::Bounciness;

  b2Body* body = _world.CreateBody(&definition);
  body->CreateFixture(&fixture);
  return body;
}

void BareSimulation::RunFrame() {
  ++_step;
  for (int i = 0; i < Layout::EnemyCount; ++i) {
    const b2Vec2 way = ToBox2D(Layout::EnemyPosition(i, _step)) - _enemies[i]->GetPosition();
    // The velocity covers the remaining way in exactly one step: 0.1 units in a step of 0.02 s
    // needs 5 units a second. It must be set before the world steps.
    _enemies[i]->SetLinearVelocity(1 / Layout::Step * way);
  }
  for (int i = 0; i < Layout::BallCount; ++i) {
    if (!Layout::IsThrown(i, _step)) continue;
    _balls[i]->SetTransform(ToBox2D(Layout::BallStart(i)), 0);
    _balls[i]->SetLinearVelocity(ToBox2D(Layout::BallVelocity(i)));
  }
  _world.Step(Layout::Step, 8, 3);
  MoveParticles();
}

void BareSimulation::MoveParticles() {
  for (Particle& particle : _particles) {
    particle.age += Layout::Step;
    if (particle.age >= 1) {
      const float heading = std::uniform_real_distribution(0.0f, 2 * std::numbers::pi_v<float>)(_random);
      // Assigning a whole new particle also puts its position and age back to zero through the
      // defaults.
      particle = {.velocity = Layout::ParticleSpeed * glm::vec2(std::cos(heading), std::sin(heading))};
    }
    particle.velocity.y -= Layout::Gravity * Layout::Step;
    particle.position += particle.velocity * Layout::Step;
  }
}

}  // namespace Bench
