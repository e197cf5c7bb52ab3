#pragma once

#include "engine/scene/transform.h"
#include "geometry/transforms/iqn_transform.h"

namespace Quarn::Core {

/// A view of a scene node that keeps no values of its own. Its axes are the node's in world space. Once the node is
/// gone, reading or writing throws a `MissingReferenceError`.
class AQnTransformAccessor : public IQnTransform {
 public:
  QnFloat3 Forward() const final { return mTransform->Forward(); }
  void SetForward(QnFloat3 forward) final;
  QnFloat3 Up() const final { return mTransform->Up(); }
  void SetUp(QnFloat3 up) final;
  QnFloat3 Right() const final { return mTransform->Right(); }
  void SetRight(QnFloat3 right) final;

 protected:
  explicit AQnTransformAccessor(Engine::Handle<Engine::Transform> transform) : mTransform(std::move(transform)) {}

  void SetWorldRotation(QnQuaternion rotation);

  Engine::Handle<Engine::Transform> mTransform;
};

/// Reads and writes a node's placement within its parent.
class QnLocalTransformAccessor final : public AQnTransformAccessor {
 public:
  /// `isPooled` says that the node came from the template pool.
  QnLocalTransformAccessor(Engine::Handle<Engine::Transform> transform, bool isPooled)
      : AQnTransformAccessor(std::move(transform)), mIsPooled(isPooled) {}

  QnFloat3 Position() const override { return mTransform->LocalPosition(); }
  void SetPosition(QnFloat3 position) override { mTransform->SetLocalPosition(position); }
  QnQuaternion Rotation() const override;
  void SetRotation(QnQuaternion rotation) override;
  QnFloat3 Scale() const override { return mTransform->LocalScale(); }
  void SetScale(QnFloat3 scale) override { mTransform->SetLocalScale(scale); }
  QnFloat3 EulerAngles() const override { return mTransform->LocalEulerAngles(); }
  void SetEulerAngles(QnFloat3 degrees) override { mTransform->SetLocalEulerAngles(degrees); }

  int Layer() const;
  /// Sets the layer of the node's object and of all below it.
  void ChangeLayer(int layer) { ChangeLayer(*mTransform, layer); }
  static void ChangeLayer(Engine::Transform& transform, int layer);

  /// Returns the node to the pool, or destroys its object.
  void Dispose() override;

 private:
  bool mIsPooled;
};

/// Reads and writes the world placement of a node that belongs to something else, such as a skeleton's bone.
class QnWorldTransformAccessor final : public AQnTransformAccessor {
 public:
  explicit QnWorldTransformAccessor(Engine::Handle<Engine::Transform> transform)
      : AQnTransformAccessor(std::move(transform)) {}

  QnFloat3 Position() const override { return mTransform->Position(); }
  void SetPosition(QnFloat3 position) override { mTransform->SetPosition(position.ToVector3()); }
  QnQuaternion Rotation() const override;
  void SetRotation(QnQuaternion rotation) override { SetWorldRotation(rotation); }
  QnFloat3 Scale() const override { return mTransform->WorldScale(); }
  /// Always throws a `NotImplementedError`.
  void SetScale(QnFloat3 scale) override;
  QnFloat3 EulerAngles() const override { return mTransform->EulerAngles(); }
  void SetEulerAngles(QnFloat3 degrees) override { mTransform->SetRotation(Engine::FromEulerAngles(degrees)); }

  /// Always throws an `InvalidOperationError`.
  void Dispose() override;
};

}  // namespace Quarn::Core
