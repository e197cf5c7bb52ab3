#pragma once

#include <vector>

#include "engine/physics/box2d/world_body.h"
#include "engine/physics/collider.h"

namespace Engine {

/// An active `Collider` in the world: fixtures on its rigid body, or on a static body of its own.
class WorldCollider {
 public:
  WorldCollider(b2World& world, Collider& owner) : _world(world), _owner(owner), _transform(owner.GetTransform()) {}
  WorldCollider(const WorldCollider&) = delete;
  WorldCollider& operator=(const WorldCollider&) = delete;
  ~WorldCollider() { Clear(); }

  static WorldCollider& Of(b2Fixture& fixture) {
    return *reinterpret_cast<WorldCollider*>(fixture.GetUserData().pointer);
  }

  Collider& Owner() const { return _owner; }
  const WorldBody* Carrier() const { return _carrier; }
  int Layer() const { return _layer; }

  /// Whether it has been built, and lies where it did then: on its layer, and in the world or on its rigid body.
  bool IsUpToDate() { return _builtVersion == _transform.Version() || HasKeptItsPlace(); }
  void Build(WorldBody* carrier);
  void Clear();

  bool IsNear(const WorldCollider& other) const;

 private:
  /// The x and y axes and the origin of the collider's space, in its body's.
  using Frame = std::array<Vector2, 3>;

  bool HasKeptItsPlace();
  Frame CurrentFrame() const;
  void AddFixture(const b2Shape& shape);

  b2World& _world;
  Collider& _owner;
  const Transform& _transform;
  WorldBody* _carrier = nullptr;
  b2Body* _body = nullptr;
  std::vector<b2Fixture*> _fixtures;
  Frame _frame;
  Vector3 _builtScale;
  uint32_t _builtVersion = 0;
  int _layer = 0;
};

}  // namespace Engine
