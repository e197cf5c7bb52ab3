#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class WorldBody;

enum class BodyConstraints {
  None = 0,
  FreezeX = 1,
  FreezeY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7
};

void Describe(TypeBuilder<BodyConstraints>& type);

enum class ForceMode { Force, Impulse };

/// Lets the physics move its object in the x-y plane. The transform shows the body between its last two steps; moving
/// the transform moves the body. A kinematic body goes only where its velocity or its caller takes it. Angles are
/// degrees, anticlockwise. While it is inactive it keeps its velocities.
class RigidBody final : public Component {
 public:
  static void Describe(TypeBuilder<RigidBody>& type);

  bool IsKinematic() const { return _isKinematic; }
  /// Keeps the velocities, and neither ends nor begins a contact.
  void SetKinematic(bool isKinematic);
  BodyConstraints Constraints() const { return _constraints; }
  void SetConstraints(BodyConstraints constraints);
  const Handle<PhysicsMaterial>& GetMaterial() const { return _material; }
  void SetMaterial(Handle<PhysicsMaterial> material);

  /// As of the last step, which is slightly ahead of the transform.
  Vector2 Position() const;
  /// A kinematic body that is moved a little on every step pushes others as if it had that velocity.
  void SetPosition(Vector2 position);
  void SetRotation(float degrees);

  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond);

  /// A force acts for one step. A kinematic body ignores both kinds.
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;
  friend class WorldBody;

  void OnActivated() override;
  void OnDeactivated() override;
  void ApplySettings();
  void RebuildColliders() const;

  bool _isKinematic = false;
  /// Keeps a fast body from passing through moving ones. No body passes through static ones.
  bool _isContinuous = false;
  float _mass = 1;
  float _gravityScale = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  BodyConstraints _constraints = BodyConstraints::None;
  Handle<PhysicsMaterial> _material;
  Vector2 _velocity;
  float _angularVelocity = 0;
  WorldBody* _body = nullptr;
};

}  // namespace Engine
