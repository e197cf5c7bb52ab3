/*
 * Holds a body's settings and velocities, and works through a `WorldBody` while it is active.
 * `_body` is set from `OnActivated` to `OnDeactivated`; without it, the pose is read from and
 * written to the transform. The velocity setters only store their values, which the world body
 * hands to Box2D at the start of the next step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/clock.h"
#include "engine/physics/box2d/physics_world.h"

namespace Engine {
namespace {

// The world would abort on a value that is not finite.
void CheckFinite(Vector2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) throw ArgumentError("A body needs finite values.");
}

}  // namespace

void Describe(TypeBuilder<BodyConstraints>& type) {
  using enum BodyConstraints;
  type.Values({{"None", None},
               {"FreezeX", FreezeX},
               {"FreezeY", FreezeY},
               {"FreezePosition", FreezePosition},
               {"FreezeRotation", FreezeRotation},
               {"FreezeAll", FreezeAll}});
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
  type.Base<Component>()
      .Field("isKinematic", &RigidBody::_isKinematic)
      .Field("isContinuous", &RigidBody::_isContinuous)
      .Field("mass", &RigidBody::_mass)
      .Field("gravityScale", &RigidBody::_gravityScale)
      .Field("drag", &RigidBody::_drag)
      .Field("angularDrag", &RigidBody::_angularDrag)
      .Field("constraints", &RigidBody::_constraints)
      .Field("material", &RigidBody::_material)
      .AfterLoad(&RigidBody::ApplySettings);
}

void RigidBody::SetKinematic(bool isKinematic) {
  if (std::exchange(_isKinematic, isKinematic) != isKinematic) ApplySettings();
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
  if (std::exchange(_constraints, constraints) != constraints) ApplySettings();
}

void RigidBody::SetMaterial(Handle<PhysicsMaterial> material) {
  _material = std::move(material);
  // Fixtures keep the friction and bounciness they were made with, and colliders without a
  // material of their own use this one.
  RebuildColliders();
}

Vector2 RigidBody::Position() const {
  return _body ? _body->CurrentPose().position : Vector2(GetTransform().Position());
}

void RigidBody::SetPosition(Vector2 position) {
  CheckFinite(position);
  // `CurrentPose` first takes over pending changes of the transform, so the angle kept here is the
  // latest.
  if (_body) return _body->MoveTo({position, _body->CurrentPose().angle});
  GetTransform().SetPosition(position);
}

void RigidBody::SetRotation(float degrees) {
  CheckFinite({degrees, 0});
  if (_body) return _body->MoveTo({Position(), degrees * DegreesToRadians});
  GetTransform().SetRotation(AngleAxis(degrees, {0, 0, 1}));
}

void RigidBody::SetVelocity(Vector2 velocity) {
  CheckFinite(velocity);
  _velocity = velocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  CheckFinite({degreesPerSecond, 0});
  _angularVelocity = degreesPerSecond;
}

void RigidBody::AddForce(Vector2 force, ForceMode mode) {
  // With a mass of 2 and a step of 0.02, a Force of 10 adds 0.1 to the velocity and an Impulse of
  // 10 adds 5.
  if (!_isKinematic) SetVelocity(_velocity + force * (mode == ForceMode::Force ? Clock::PhysicsStep : 1) / _mass);
}

void RigidBody::OnActivated() {
  _body = &PhysicsWorld::Current().Add(*this);
  // Active colliders on this object or below may have been built before this body existed.
  RebuildColliders();
}

// The exchange happens before the call, so `_body` is already null while `Remove` runs.
void RigidBody::OnDeactivated() { PhysicsWorld::Current().Remove(*std::exchange(_body, nullptr)); }

void RigidBody::ApplySettings() {
  // Written this way round so that NaN fails as well; `AddForce` divides by the mass.
  if (!(_mass > 0)) throw JsonError(Owner().Path() + ": expected a mass above 0");
  if (_body) _body->ApplySettings();
}

void RigidBody::RebuildColliders() const {
  for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) {
    if (collider->IsActiveAndEnabled()) PhysicsWorld::Current().Rebuild(*collider);
  }
}

}  // namespace Engine
