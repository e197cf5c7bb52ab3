#pragma once

#include <vector>

#include "engine/physics/box2d/world_collider.h"

namespace Engine {

/// Turns Box2D's contacts between fixtures into one beginning and one end for each pair of colliders. Box2D also ends a
/// contact when a body is retyped or a fixture rebuilt; such a pair lasts until the two have really parted.
class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Call it once the collider's fixtures are gone for good.
  void Forget(const WorldCollider& collider);

  bool HasNews() const { return _hasNews; }
  void Deliver();

 private:
  struct Pair {
    /// Null once either has left the world.
    WorldCollider* first;
    WorldCollider* second;
    std::array<Handle<Collider>, 2> colliders;
    int fixtureContacts = 0;
    bool isReported = false;
    bool isInterrupted = false;
  };

  struct Notice {
    std::array<Handle<Collider>, 2> colliders;
    bool isBegin;
  };

  Pair* Find(b2Contact& contact);
  void CollectNotices();
  static void Notify(const Handle<SceneObject>& object, const Notice& notice, int side);

  std::vector<Pair> _pairs;
  std::vector<Notice> _notices;
  bool _hasNews = false;
};

}  // namespace Engine
