#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where an object is, within its parent and in the world. World values are worked out when they are asked for, and
/// kept until something above changes.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Vector3 LocalPosition() const { return _position + Vector3(AnchorOffset(), 0); }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return {_tilt, _angle}; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return _scale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vector3 position);
  /// Keeps the depth.
  void SetPosition(Vector2 position) { SetPosition(Vector3(position, Position().z)); }
  Quaternion Rotation() const { return World().rotation; }
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  /// The product of the scales from the root down.
  Vector3 WorldScale() const { return World().scale; }

  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

  const Matrix4& LocalToWorld() const { return World().matrix; }
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  /// Gives 0 along an axis whose scale is 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  /// Changes whenever the world placement or the rectangle may have: compare it with the one you last saw.
  uint32_t Version() const { return World().version; }

  Handle<Transform> Parent() const { return _parent; }
  /// An empty parent makes the object a root.
  void SetParent(const Handle<Transform>& parent, bool keepWorldPlacement = true);
  int ChildCount() const;
  Transform& Child(int index) const;

 protected:
  /// Marks this transform and all below it as changed.
  void Invalidate();
  /// Brings what is cached up to date, the parent's first.
  void Refresh() const { World(); }

  /// The stored position: the local one, less the anchor offset.
  Vector3 _position;

 private:
  friend class SceneObject;

  struct WorldPlacement {
    Matrix4 matrix;
    Quaternion rotation;
    Vector3 scale;
    uint32_t version = 0;
  };

  /// Where the stored position is measured from, in the parent's space.
  virtual Vector2 AnchorOffset() const { return {}; }
  /// Runs when the cache is brought up to date, after the parent's.
  virtual void OnRefresh() const {}

  const WorldPlacement& World() const {
    if (_isStale) Recompute();
    return _world;
  }
  void Recompute() const;
  void ApplyAngles();

  float _angle = 0;
  Vector2 _tilt;
  Quaternion _rotation;
  Vector3 _scale{1};
  Transform* _parent = nullptr;
  mutable WorldPlacement _world;
  mutable bool _isStale = true;
};

}  // namespace Engine
