#pragma once

#include <box2d/box2d.h>

#include "engine/physics/rigid_body.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vector2 vector) { return {vector.x, vector.y}; }
inline Vector2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

/// Where a body stands in the world.
struct Pose {
  Vector2 position;
  /// In radians.
  float angle = 0;

  static Pose Of(const Transform& transform);
  bool operator==(const Pose&) const = default;
};

/// An active `RigidBody` in the world, and what keeps the two and the transform in agreement.
class WorldBody {
 public:
  WorldBody(b2World& world, RigidBody& owner);
  WorldBody(const WorldBody&) = delete;
  WorldBody& operator=(const WorldBody&) = delete;
  ~WorldBody() { _body->GetWorld()->DestroyBody(_body); }

  b2Body& Body() const { return *_body; }
  const Transform& GetTransform() const { return _transform; }
  /// How many objects lie above it.
  int Depth() const { return _depth; }

  void ApplySettings();
  void ApplyMass();

  Pose CurrentPose();
  void MoveTo(Pose pose);

  /// Takes over what others have done to the transform.
  void FollowTransform();
  void BeginStep();
  void EndStep();
  /// Writes the pose into the transform, unless the body only follows that.
  void Show(float fraction);

 private:
  bool IsFrozen(BodyConstraints constraint) const;
  Pose WorldPose() const { return {FromBox2D(_body->GetPosition()), _body->GetAngle()}; }
  void Place(Pose pose) { _body->SetTransform(ToBox2D(pose.position), pose.angle); }
  void Write(Pose pose);

  RigidBody& _owner;
  Transform& _transform;
  b2Body* _body;
  int _depth = 0;
  /// At the ends of the last two steps, and where the caller has put it since.
  Pose _previous;
  Pose _settled;
  Pose _start;
  /// What the transform held when it was last read or written.
  Pose _shown;
  uint32_t _shownVersion;
  bool _isCarried = false;
  bool _followsTransform = true;
};

}  // namespace Engine
