/*
 * Gives the physics the form and material of a collider. Each kind returns a `ColliderShape` in
 * its object's space with the offset already added, and the fixtures are made from that. They hold
 * copies of these values, so a change to an active collider takes effect through `Rebuild`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
namespace {

std::vector<Vector2> Shifted(std::vector<Vector2> points, Vector2 offset) {
  for (Vector2& point : points) point += offset;
  return points;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Base<Component>()
      .Field("offset", &Collider::_offset)
      .Field("isTrigger", &Collider::_isTrigger)
      .Field("material", &Collider::_material)
      .AfterLoad(&Collider::Rebuild);
}

Handle<PhysicsMaterial> Collider::EffectiveMaterial() const {
  const auto body = AttachedBody();
  // With neither a material nor a body, this returns the empty `_material`.
  return _material || !body ? _material : body->GetMaterial();
}

void Collider::SetMaterial(Handle<PhysicsMaterial> material) {
  _material = std::move(material);
  Rebuild();
}

Handle<RigidBody> Collider::AttachedBody() const { return Owner().GetComponentInParent<RigidBody>(); }

void Collider::OnActivated() { PhysicsWorld::Current().Add(*this); }
void Collider::OnDeactivated() { PhysicsWorld::Current().Remove(*this); }

void Collider::Rebuild() {
  // An inactive collider needs nothing here, as `OnActivated` adds it to the world later.
  if (IsActiveAndEnabled()) PhysicsWorld::Current().Rebuild(*this);
}

ColliderShape BoxCollider::Shape() const {
  const Vector2 half = _size / 2.0f;
  // A size of (2, 1) with an offset of (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
  return {ColliderShape::Kind::Polygon, Shifted({-half, {half.x, -half.y}, half, {-half.x, half.y}}, _offset)};
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::_points).AfterLoad(&PolygonCollider::CheckPoints);
}

ColliderShape PolygonCollider::Shape() const { return {ColliderShape::Kind::Polygon, Shifted(_points, _offset)}; }

void PolygonCollider::CheckPoints() const {
  const size_t count = _points.size();
  // Sums the signs of the turns at the corners, which must all agree: a square gives 4 or -4,
  // while a pentagon with one dent gives 3 instead of 5. A corner on a straight line adds 0, so it
  // is refused too.
  int turns = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vector2 in = _points[(i + 1) % count] - _points[i];
    const Vector2 out = _points[(i + 2) % count] - _points[(i + 1) % count];
    turns += static_cast<int>(glm::sign(in.x * out.y - in.y * out.x));
  }
  if (count < 3 || count > 8 || std::abs(turns) != static_cast<int>(count)) {
    throw JsonError(Owner().Path() + ": expected the points of a convex polygon, three to eight of them");
  }
}

ColliderShape ChainCollider::Shape() const { return {ColliderShape::Kind::Chain, Shifted(_points, _offset)}; }

}  // namespace Engine
