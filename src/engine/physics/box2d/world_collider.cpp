/*
 * Turns a `Collider` into Box2D fixtures, on the body of its carrier or on a static body made for
 * it. `Build` works the scale and the offset from the body into the points, as a Box2D body has
 * only a position and an angle. `IsUpToDate` compares versions first and asks `HasKeptItsPlace`
 * only when they differ. A carrier has to outlive the fixtures on it, since `Clear` destroys them
 * through its body.
 */
#include "engine/physics/box2d/world_collider.h"

#include <algorithm>

#include <box2d/b2_distance.h>

namespace Engine {
namespace {

// Box2D aborts on forms that are much thinner than this, so they are left out.
constexpr float MinThickness = 4 * b2_linearSlop;

// Each edge must be long enough, and some point must lie far enough from its line. `Normalize`
// returns the length and leaves a unit vector, which makes the cross product a distance. With the
// default slop of 0.005 the limit is 0.02, so a box of 1 by 0.01 fails.
bool IsSolid(std::span<const b2Vec2> polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    b2Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
    if (!(edge.Normalize() >= MinThickness)) return false;
    const auto isOffEdge = [&](b2Vec2 point) { return std::abs(b2Cross(edge, point - polygon[i])) >= MinThickness; };
    if (std::ranges::none_of(polygon, isOffEdge)) return false;
  }
  return true;
}

}  // namespace

WorldCollider::Frame WorldCollider::CurrentFrame() const {
  const Matrix4& toWorld = _transform.LocalToWorld();
  const Pose origin = Pose::Of(_carrier ? _carrier->GetTransform() : _transform);
  const b2Rot rotation(origin.angle);
  const auto unrotate = [&](Vector2 vector) { return FromBox2D(b2MulT(rotation, ToBox2D(vector))); };
  // On a body turned by 90 degrees and scaled by 2, the x axis (0, 2) becomes (2, 0): the turn is
  // taken out and the scale stays.
  return {unrotate(toWorld[0]), unrotate(toWorld[1]), unrotate(Vector2(toWorld[3]) - origin.position)};
}

bool WorldCollider::HasKeptItsPlace() {
  if (!_body || _layer != _owner.Owner().Layer()) return false;
  // On its body's own object only a change of scale matters, which spares the common case any trigonometry.
  const bool isOnBody = _carrier && &_carrier->GetTransform() == &_transform;
  if (isOnBody ? _transform.WorldScale() != _builtScale
               : !std::ranges::equal(CurrentFrame(), _frame,
                                     [](Vector2 a, Vector2 b) { return glm::distance(a, b) < 1e-4f; })) {
    return false;
  }
  // A static body shares the collider's own pose, so a plain move leaves the frame unchanged and
  // only the body has to follow.
  if (!_carrier) {
    const Pose pose = Pose::Of(_transform);
    _body->SetTransform(ToBox2D(pose.position), pose.angle);
  }
  _builtVersion = _transform.Version();
  return true;
}

void WorldCollider::Build(WorldBody* carrier) {
  Clear();
  _carrier = carrier;
  // `CurrentFrame` reads `_carrier`, which therefore has to be set first.
  _frame = CurrentFrame();
  _builtVersion = _transform.Version();
  _builtScale = _transform.WorldScale();
  _layer = _owner.Owner().Layer();
  if (carrier) {
    _body = &carrier->Body();
  } else {
    const Pose pose = Pose::Of(_transform);
    b2BodyDef definition;
    definition.position = ToBox2D(pose.position);
    definition.angle = pose.angle;
    _body = _world.CreateBody(&definition);
  }

  const ColliderShape shape = _owner.Shape();
  const auto onBody = [&](Vector2 point) { return ToBox2D(_frame[0] * point.x + _frame[1] * point.y + _frame[2]); };
  const b2Vec2 center = onBody(shape.center);
  std::vector<b2Vec2> points(shape.points.size());
  std::ranges::transform(shape.points, points.begin(), onBody);
  // A collider with values that are not finite still counts as built, but has no fixtures.
  if (!center.IsValid() || !std::ranges::all_of(points, &b2Vec2::IsValid)) return;

  if (shape.kind == ColliderShape::Kind::Circle) {
    b2CircleShape circle;
    circle.m_p = center;
    // Box2D has no ellipses, so the longer axis decides: a radius of 0.5 under a scale of (2, 1)
    // becomes 1.
    circle.m_radius = shape.radius * std::max(glm::length(_frame[0]), glm::length(_frame[1]));
    if (circle.m_radius >= MinThickness) AddFixture(circle);
  } else if (shape.kind == ColliderShape::Kind::Chain) {
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      if (b2Distance(points[i - 1], points[i]) >= MinThickness) AddFixture(edge);
    }
  } else if (IsSolid(points)) {
    b2PolygonShape polygon;
    // `Set` computes the hull itself, so the points may run either way round, as they do after a
    // mirroring scale.
    polygon.Set(points.data(), static_cast<int>(points.size()));
    AddFixture(polygon);
  }
  // Adding a fixture with a density makes Box2D recompute the body's mass, so the owner's has to
  // be put back.
  if (carrier) carrier->ApplyMass();
}

void WorldCollider::AddFixture(const b2Shape& shape) {
  const auto material = _owner.EffectiveMaterial();
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = _owner.IsTrigger();
  definition.density = _owner.IsTrigger() ? 0 : 1;
  definition.friction = material ? material->friction : 0;
  definition.restitution = material ? material->bounciness : 0;
  // `Of` reads this pointer back, so the object must stay at its address while its fixtures exist.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixtures.push_back(_body->CreateFixture(&definition));
}

void WorldCollider::Clear() {
  if (_carrier) {
    for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    _carrier->ApplyMass();
  } else if (_body) {
    // Destroying the body takes its fixtures with it.
    _world.DestroyBody(_body);
  }
  _fixtures.clear();
  _body = nullptr;
  _carrier = nullptr;
  _builtVersion = 0;
}

bool WorldCollider::IsNear(const WorldCollider& other) const {
  for (const b2Fixture* mine : _fixtures) {
    for (const b2Fixture* theirs : other._fixtures) {
      b2DistanceInput input{
          .transformA = _body->GetTransform(), .transformB = other._body->GetTransform(), .useRadii = true};
      // Index 0 is enough, as circles, edges and polygons have one child each.
      input.proxyA.Set(mine->GetShape(), 0);
      input.proxyB.Set(theirs->GetShape(), 0);
      b2SimplexCache cache{};
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (output.distance < MinThickness) return true;
    }
  }
  return false;
}

}  // namespace Engine
