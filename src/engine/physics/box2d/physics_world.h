#pragma once

#include <memory>
#include <vector>

#include "engine/physics/box2d/contact_tracker.h"
#include "engine/physics/physics.h"

namespace Engine {

/// The Box2D world with the active bodies and colliders. Nothing sleeps in it, because a body that is moved by position
/// would pass through a sleeping one.
class PhysicsWorld final : private b2ContactFilter {
 public:
  static PhysicsWorld& Current();

  PhysicsWorld();

  WorldBody& Add(RigidBody& body);
  void Remove(const WorldBody& body);
  void Add(Collider& collider);
  void Remove(const Collider& collider);
  /// Its fixtures are made anew before the next step or cast.
  void Rebuild(const Collider& collider);

  void Step();
  void ShowBodies(float fraction);
  int CircleCast(Vector2 origin, float radius, Vector2 travel, std::span<CastHit> hits, LayerMask layers);

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void LoadSettings();
  void UpdateColliders();

  ContactTracker _contacts;
  b2World _world{{0, 0}};
  std::array<uint32_t, 32> _ignoredLayers{};
  bool _hasSettings = false;
  /// Those above come before those below them.
  std::vector<std::unique_ptr<WorldBody>> _bodies;
  std::vector<std::unique_ptr<WorldCollider>> _colliders;
};

}  // namespace Engine
