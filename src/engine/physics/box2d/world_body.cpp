/*
 * Keeps a Box2D body, the `RigidBody` that owns it and the object's transform in agreement.
 * `BeginStep` has to run before the world's step and `EndStep` after it; `Show` then writes a pose
 * between `_previous` and `_settled` into the transform. `_shown` and `_shownVersion` remember
 * what the transform last held, which is how `FollowTransform` tells an outside change from the
 * class's own writes.
 */
#include "engine/physics/box2d/world_body.h"

#include "engine/core/clock.h"

namespace Engine {
namespace {

constexpr float Tolerance = 1e-5f;

// The result lies within half a turn either way: from 3.1 to -3.1 it is about 0.083, not -6.2.
float ShortestTurn(float from, float to) { return std::remainder(to - from, 2 * std::numbers::pi_v<float>); }

/// Whether a change of pose within one step is motion rather than a jump.
bool IsGradual(Pose from, Pose to) {
  return glm::distance(from.position, to.position) < 0.5f && std::abs(ShortestTurn(from.angle, to.angle)) < 0.5f;
}

}  // namespace

Pose Pose::Of(const Transform& transform) {
  const Vector3 right = transform.Right();
  const Pose pose{transform.Position(), std::atan2(right.y, right.x)};
  // A sum with an infinite or NaN term is not finite either, so one test covers all three values.
  if (!std::isfinite(pose.position.x + pose.position.y + pose.angle)) return {};
  return pose;
}

WorldBody::WorldBody(b2World& world, RigidBody& owner)
    : _owner(owner),
      _transform(owner.GetTransform()),
      _shown(Pose::Of(_transform)),
      _shownVersion(_transform.Version()) {
  _previous = _settled = _shown;
  b2BodyDef definition;
  definition.position = ToBox2D(_shown.position);
  definition.angle = _shown.angle;
  _body = world.CreateBody(&definition);
  for (auto above = _transform.Parent(); above; above = above->Parent()) ++_depth;
  ApplySettings();
}

bool WorldBody::IsFrozen(BodyConstraints constraint) const {
  // Every bit of `constraint` must be set: with FreezePosition (3), the test for FreezeAll (7)
  // gives 3 and fails.
  return (static_cast<int>(_owner._constraints) & static_cast<int>(constraint)) == static_cast<int>(constraint);
}

void WorldBody::ApplySettings() {
  _body->SetType(_owner._isKinematic || IsFrozen(BodyConstraints::FreezeAll) ? b2_kinematicBody : b2_dynamicBody);
  _body->SetFixedRotation(IsFrozen(BodyConstraints::FreezeRotation));
  _body->SetBullet(_owner._isContinuous);
  _body->SetGravityScale(_owner._gravityScale);
  _body->SetLinearDamping(_owner._drag);
  _body->SetAngularDamping(_owner._angularDrag);
  // Comes last, because Box2D recomputes the mass from the fixtures when the type or the fixed
  // rotation changes.
  ApplyMass();
}

void WorldBody::ApplyMass() {
  // The fixtures give the distribution of the mass, and the owner its amount.
  _body->ResetMassData();
  b2MassData data;
  _body->GetMassData(&data);
  // Without fixtures, or with triggers alone, the mass is 0 and cannot be divided by.
  const bool canTurn = data.mass > 0 && !_body->IsFixedRotation();
  data.I = canTurn ? data.I * _owner._mass / data.mass : 0;
  data.mass = _owner._mass;
  _body->SetMassData(&data);
}

Pose WorldBody::CurrentPose() {
  FollowTransform();
  return WorldPose();
}

void WorldBody::MoveTo(Pose pose) {
  Place(pose);
  _followsTransform = false;
  // A small move of a kinematic body leaves `_settled` alone, so that the next `BeginStep` can
  // turn the distance into a velocity. After any other move both poses are reset, and `Show` does
  // not glide across the jump.
  if (!_owner._isKinematic || !IsGradual(_settled, pose)) {
    _previous = _settled = pose;
    Write(pose);
  }
}

void WorldBody::FollowTransform() {
  if (std::exchange(_shownVersion, _transform.Version()) == _transform.Version()) return;
  const Pose wanted = Pose::Of(_transform);
  const bool isMoved = glm::distance(wanted.position, _shown.position) > Tolerance;
  const bool isTurned = std::abs(ShortestTurn(_shown.angle, wanted.angle)) > Tolerance;
  if (!isMoved && !isTurned) return;
  // Only the part that changed comes from the transform, which may lag behind the body; the other
  // part stays the body's own.
  const Pose pose{isMoved ? wanted.position : WorldPose().position, isTurned ? wanted.angle : WorldPose().angle};
  Place(pose);
  _shown = wanted;
  _followsTransform = true;
  if (!_owner._isKinematic) _previous = _settled = pose;
}

void WorldBody::BeginStep() {
  FollowTransform();
  if (IsFrozen(BodyConstraints::FreezeX)) _owner._velocity.x = 0;
  if (IsFrozen(BodyConstraints::FreezeY)) _owner._velocity.y = 0;
  if (IsFrozen(BodyConstraints::FreezeRotation)) _owner._angularVelocity = 0;

  _start = WorldPose();
  const bool isAtRest =
      _body->GetType() == b2_kinematicBody && _owner._velocity == Vector2(0) && _owner._angularVelocity == 0;
  const bool isGradual = _start != _settled && IsGradual(_settled, _start);
  _isCarried = isAtRest && isGradual;
  _previous = _isCarried ? _settled : _start;
  if (!isAtRest) _followsTransform = false;
  // The body already stands at `_start`, and the velocity is there to push others. With `_settled`
  // at x = 1, `_start` at 1.1 and a step of 0.02 it is 5; the step carries the body on to about
  // 1.2, and `EndStep` puts it back at 1.1.
  if (_isCarried) {
    _body->SetLinearVelocity(ToBox2D((_start.position - _settled.position) / Clock::PhysicsStep));
    _body->SetAngularVelocity(ShortestTurn(_settled.angle, _start.angle) / Clock::PhysicsStep);
  } else {
    _body->SetLinearVelocity(ToBox2D(_owner._velocity));
    _body->SetAngularVelocity(_owner._angularVelocity * DegreesToRadians);
  }
}

void WorldBody::EndStep() {
  _settled = _isCarried ? _start : WorldPose();
  if (IsFrozen(BodyConstraints::FreezeX)) _settled.position.x = _start.position.x;
  if (IsFrozen(BodyConstraints::FreezeY)) _settled.position.y = _start.position.y;
  if (_settled != WorldPose()) Place(_settled);
  // The owner of a kinematic body keeps the velocity it set, so one derived for a carried body
  // does not reach it.
  if (_body->GetType() != b2_dynamicBody) return;
  _owner._velocity = FromBox2D(_body->GetLinearVelocity());
  _owner._angularVelocity = _body->GetAngularVelocity() * RadiansToDegrees;
}

void WorldBody::Show(float fraction) {
  if (_followsTransform) return;
  const Pose pose{glm::mix(_previous.position, _settled.position, fraction),
                  _settled.angle - ShortestTurn(_previous.angle, _settled.angle) * (1 - fraction)};
  // A transform that changed under a parent's body has to be put back.
  if (pose != _shown || _transform.Version() != _shownVersion) Write(pose);
  // Once a kinematic body has come to rest the transform leads again, so that a moving parent can
  // take it along.
  _followsTransform = _previous == _settled && _settled == WorldPose() && _body->GetType() == b2_kinematicBody;
}

void WorldBody::Write(Pose pose) {
  _transform.SetPosition(pose.position);
  if (const auto parent = _transform.Parent(); parent && parent->Rotation() != Quaternion()) {
    _transform.SetRotation(AngleAxis(pose.angle * RadiansToDegrees, {0, 0, 1}));
  } else {
    _transform.SetLocalEulerAngles({0, 0, pose.angle * RadiansToDegrees});
  }
  _shown = pose;
  // Read after the setters, or this write would pass for an outside change.
  _shownVersion = _transform.Version();
}

}  // namespace Engine
