#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Base<Component>()
      .Field("position", &Transform::_position)
      .Field("angle", &Transform::_angle)
      .Field("tilt", &Transform::_tilt)
      .Field("scale", &Transform::_scale)
      .AfterLoad(&Transform::ApplyAngles);
}

void Transform::SetLocalPosition(Vector3 position) {
  position -= Vector3(AnchorOffset(), 0);
  if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == _rotation) return;
  _rotation = glm::normalize(rotation);
  const Vector3 angles = ToEulerAngles(_rotation);
  _tilt = angles;
  _angle = angles.z;
  Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  if (degrees == LocalEulerAngles()) return;
  _tilt = degrees;
  _angle = degrees.z;
  ApplyAngles();
}

void Transform::ApplyAngles() {
  _rotation = FromEulerAngles(LocalEulerAngles());
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(_rotation) * (inParent - LocalPosition()), _scale);
}

void Transform::SetParent(const Handle<Transform>& parent, bool keepWorldPlacement) {
  if (parent.Get() == _parent) return;
  const WorldPlacement before = World();
  Owner().MoveTo(parent ? &parent->Owner() : nullptr);
  if (keepWorldPlacement) {
    SetPosition(Vector3(before.matrix[3]));
    SetRotation(before.rotation);
    SetLocalScale(_parent ? DivideOrZero(before.scale, _parent->WorldScale()) : before.scale);
  }
  Owner().NotifyMoved();
}

int Transform::ChildCount() const { return static_cast<int>(Owner().Children().size()); }

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError("There is no child at that index.");
  return Owner().Children()[index]->GetTransform();
}

void Transform::Invalidate() {
  // Below a stale transform everything is stale already.
  if (std::exchange(_isStale, true) || !IsAlive()) return;
  for (const auto& child : Owner().Children()) child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
  const WorldPlacement* parent = _parent ? &_parent->World() : nullptr;
  _isStale = false;
  OnRefresh();
  const Matrix4 local = Compose(LocalPosition(), _rotation, _scale);
  _world.matrix = parent ? parent->matrix * local : local;
  _world.rotation = parent ? parent->rotation * _rotation : _rotation;
  _world.scale = parent ? parent->scale * _scale : _scale;
  ++_world.version;
}

}  // namespace Engine
