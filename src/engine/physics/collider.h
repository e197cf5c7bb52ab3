#pragma once

#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;
class RigidBody;

/// Two colliders, as one of them sees it.
struct Contact {
  Collider& own;
  Collider& other;
};

/// A component that is told of the contacts of the colliders on its object, and of those of the body on its object.
/// They arrive after the world's step, so a handler may change, disable or destroy any body.
class IContactListener {
 public:
  virtual ~IContactListener() = default;

  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  /// One of the two is a trigger, and they have begun to overlap.
  virtual void OnAreaEnter(Collider& /*other*/) {}
};

/// A collider's form in its object's space: a circle, a convex polygon, or an open chain of lines.
struct ColliderShape {
  enum class Kind { Circle, Polygon, Chain };

  Kind kind;
  /// None for a circle, so that one which grows or shrinks on every step allocates nothing.
  std::vector<Vector2> points;
  Vector2 center{};
  float radius = 0;
};

/// A form that bodies meet. It moves with the nearest `RigidBody` on its object or above; without one it is static. It
/// exists only while it is active, and follows its transform from the next step or cast on.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  bool IsTrigger() const { return _isTrigger; }
  /// Its own material, or else its body's.
  Handle<PhysicsMaterial> EffectiveMaterial() const;
  void SetMaterial(Handle<PhysicsMaterial> material);
  Handle<RigidBody> AttachedBody() const;

  virtual ColliderShape Shape() const = 0;

 protected:
  Vector2 _offset;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnParentChanged() override { Rebuild(); }
  void Rebuild();

  bool _isTrigger = false;
  Handle<PhysicsMaterial> _material;
};

class CircleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::_radius);
  }

  /// Before the transform's scale.
  float Radius() const { return _radius; }
  ColliderShape Shape() const override { return {ColliderShape::Kind::Circle, {}, _offset, _radius}; }

 private:
  float _radius = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }

  ColliderShape Shape() const override;

 private:
  Vector2 _size{1};
};

/// Convex, with three to eight points.
class PolygonCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<PolygonCollider>& type);

  ColliderShape Shape() const override;

 private:
  void CheckPoints() const;

  std::vector<Vector2> _points{{-0.5f, -0.5f}, {0, 0.5f}, {0.5f, -0.5f}};
};

/// Lines from point to point, solid from both sides.
class ChainCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<ChainCollider>& type) {
    type.Base<Collider>().Field("points", &ChainCollider::_points);
  }

  ColliderShape Shape() const override;

 private:
  std::vector<Vector2> _points;
};

}  // namespace Engine
