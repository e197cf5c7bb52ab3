/*
 * Keeps a Box2D world in line with the active bodies and colliders, steps it and answers circle
 * casts. Fixtures are made late: changes only clear them, and UpdateColliders builds what is out
 * of date before a step or a cast. A step passes through the bodies before and after Box2D runs,
 * and delivers contacts at the very end, when no loop over the bodies is under way and handlers
 * may change them.
 */
#include "engine/physics/box2d/physics_world.h"

#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/pooled_list.h"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct FixtureCollector final : b2QueryCallback {
  PooledList<b2Fixture*> fixtures;

  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    // True lets the query go on to the next fixture. It compares bounding boxes only, so Sweep has
    // to test the shapes.
    return true;
  }
};

/// The share of `travel` after which the circle touches the fixture.
std::optional<float> Sweep(const b2CircleShape& circle, Vector2 travel, const b2Fixture& fixture) {
  const b2Transform still({0, 0}, b2Rot(0));
  const b2Transform& place = fixture.GetBody()->GetTransform();
  // Shapes that overlap from the start count as touched at once, even without any travel.
  if (b2TestOverlap(fixture.GetShape(), 0, &circle, 0, place, still)) return 0;
  b2ShapeCastInput input{.transformA = place, .transformB = still, .translationB = ToBox2D(travel)};
  input.proxyA.Set(fixture.GetShape(), 0);
  input.proxyB.Set(&circle, 0);
  b2ShapeCastOutput output;
  // A share of 0.25 on a travel of 4 becomes a distance of 1 in CircleCast.
  return travel != Vector2(0) && b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return ProcessState<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
  _world.SetAllowSleeping(false);
  _world.SetContactListener(&_contacts);
  _world.SetContactFilter(this);
}

void PhysicsWorld::LoadSettings() {
  const auto settings = Assets::Load<PhysicsSettings>("Settings/Physics");
  _world.SetGravity(ToBox2D(settings ? settings->gravity : PhysicsSettings().gravity));
  // Without a settings file the default gravity holds and no layers ignore each other.
  if (!settings) return;
  for (const auto& [name, mask] : settings->ignores) {
    const int layer = Layers::FromName(name);
    if (layer < 0) throw AssetError("Settings/Physics.json: /ignores/" + name + ": expected the name of a layer");
    _ignoredLayers[layer] = mask.bits;
  }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const int first = WorldCollider::Of(*a).Layer();
  const int second = WorldCollider::Of(*b).Layer();
  // It is enough that one of the two layers ignores the other: bit 5 in the entry of layer 2
  // separates 2 and 5 in either order.
  return ((_ignoredLayers[first] >> second | _ignoredLayers[second] >> first) & 1) == 0;
}

WorldBody& PhysicsWorld::Add(RigidBody& body) {
  auto added = std::make_unique<WorldBody>(_world, body);
  // After those of equal depth, so a parent precedes its children and equals keep the order in
  // which they were added.
  const auto place = std::ranges::upper_bound(_bodies, added->Depth(), {}, &WorldBody::Depth);
  return **_bodies.insert(place, std::move(added));
}

void PhysicsWorld::Remove(const WorldBody& body) {
  // Box2D destroys a body's fixtures along with it, so the colliders must let go of theirs first.
  for (const auto& collider : _colliders) {
    if (collider->Carrier() == &body) collider->Clear();
  }
  std::erase_if(_bodies, [&](const auto& candidate) { return candidate.get() == &body; });
}

void PhysicsWorld::Add(Collider& collider) { _colliders.push_back(std::make_unique<WorldCollider>(_world, collider)); }

void PhysicsWorld::Remove(const Collider& collider) {
  // The collider must have been added. Clearing comes first, because the contacts it ends look up
  // their pair by this object; Forget then drops the pointers before the object is freed.
  const auto found =
      std::ranges::find(_colliders, &collider, [](const auto& candidate) { return &candidate->Owner(); });
  (*found)->Clear();
  _contacts.Forget(**found);
  _colliders.erase(found);
}

void PhysicsWorld::Rebuild(const Collider& collider) {
  for (const auto& candidate : _colliders) {
    // The contact pairs are not forgotten, so a collider that still touches after the rebuild
    // causes no new beginning.
    if (&candidate->Owner() == &collider) candidate->Clear();
  }
}

void PhysicsWorld::UpdateColliders() {
  for (const auto& collider : _colliders) {
    if (collider->IsUpToDate()) continue;
    const auto body = collider->Owner().AttachedBody();
    collider->Build(body ? body->_body : nullptr);
  }
}

void PhysicsWorld::Step() {
  // Without bodies nothing moves, but the end of a contact may still be waiting after the last one
  // has gone.
  if (_bodies.empty() && !_contacts.HasNews()) return;
  // The flag is set before loading, so settings that throw are not loaded again at the next step.
  if (!std::exchange(_hasSettings, true)) LoadSettings();
  UpdateColliders();
  for (const auto& body : _bodies) body->BeginStep();
  _world.Step(Clock::PhysicsStep, VelocityIterations, PositionIterations);
  for (const auto& body : _bodies) body->EndStep();
  if (!_contacts.HasNews()) return;
  // Handlers see the bodies where the step has left them.
  ShowBodies(1);
  _contacts.Deliver();
}

void PhysicsWorld::ShowBodies(float fraction) {
  // In two passes, so that no body follows its transform after another has been shown.
  for (const auto& body : _bodies) body->FollowTransform();
  for (const auto& body : _bodies) body->Show(fraction);
}

int PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 travel, std::span<CastHit> hits, LayerMask layers) {
  // Written as a negation to catch NaN as well. The sum is finite only if each of its terms is.
  if (!(radius >= 0) || !std::isfinite(origin.x + origin.y + travel.x + travel.y + radius)) {
    throw ArgumentError("A cast needs finite values, and a radius that is not negative.");
  }
  // Brings in what has moved or changed since the last step, so the cast meets the present scene.
  for (const auto& body : _bodies) body->FollowTransform();
  UpdateColliders();
  FixtureCollector nearby;
  // The box around the whole sweep: from the origin along (4, 0) with radius 1 it spans (-1, -1)
  // to (5, 1).
  _world.QueryAABB(&nearby, {ToBox2D(glm::min(origin, origin + travel) - radius),
                             ToBox2D(glm::max(origin, origin + travel) + radius)});

  b2CircleShape circle;
  circle.m_p = ToBox2D(origin);
  circle.m_radius = radius;
  PooledList<CastHit> found;
  for (b2Fixture* fixture : nearby.fixtures) {
    const WorldCollider& collider = WorldCollider::Of(*fixture);
    const auto share = layers.Contains(collider.Layer()) ? Sweep(circle, travel, *fixture) : std::nullopt;
    if (share) found.push_back({collider.Owner(), *share * glm::length(travel)});
  }
  // Equal distances are ordered by id, which keeps the result repeatable.
  std::ranges::sort(found, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });

  size_t count = 0;
  // A collider with several fixtures may be found more than once, and the sorting makes its first
  // hit the nearest. Fixtures of one collider at 1 and 2 and another collider at 1.5 give 1 and
  // 1.5. Once the span is full, the farther hits are left out.
  for (const CastHit& hit : found) {
    const auto filled = hits.first(count);
    if (count < hits.size() && std::ranges::find(filled, hit.collider, &CastHit::collider) == filled.end())
      hits[count++] = hit;
  }
  return static_cast<int>(count);
}

}  // namespace Engine
