#pragma once

#include <cstdint>

#include "geometry/transforms/iqn_transform.h"

namespace Quarn::Core {

/// A transform that keeps its own values, and works out its angles and axes when they are first read after a turn. A
/// new one is all zero: its scale, the four components of its rotation, and its axes too.
class QnTransform : public IQnTransform {
 public:
  QnFloat3 Position() const final { return mPosition; }
  void SetPosition(QnFloat3 position) final;
  QnQuaternion Rotation() const final { return mRotation; }
  void SetRotation(QnQuaternion rotation) final;
  QnFloat3 Scale() const final { return mScale; }
  void SetScale(QnFloat3 scale) final;

  QnFloat3 EulerAngles() const final;
  void SetEulerAngles(QnFloat3 degrees) final;
  QnFloat3 Forward() const final;
  void SetForward(QnFloat3 forward) final;
  QnFloat3 Up() const final;
  void SetUp(QnFloat3 up) final;
  QnFloat3 Right() const final;
  void SetRight(QnFloat3 right) final;

  virtual void SetActive(bool /*active*/) {}
  void Dispose() override {}

  /// Set by every setter. Clearing it is up to whoever watches it.
  bool HasChanged = false;

 protected:
  virtual void OnChangePosition(QnFloat3 /*position*/) {}
  /// The angles and axes may still be those of the old rotation.
  virtual void OnChangeRotation(QnQuaternion /*rotation*/) {}
  virtual void OnChangeLocalScale(QnFloat3 /*scale*/) {}

 private:
  enum DirtyFlags : uint32_t { NeedUpdateEuler = 1, NeedUpdateForward = 2, NeedUpdateUp = 4, NeedUpdateRight = 8 };

  /// Clears the flag, and tells whether it was set.
  bool TakeFlag(DirtyFlags flag) const;

  QnFloat3 mPosition;
  QnQuaternion mRotation{0, 0, 0, 0};
  QnFloat3 mScale;
  mutable QnFloat3 mEulerAngles;
  mutable QnFloat3 mForward;
  mutable QnFloat3 mUp;
  mutable QnFloat3 mRight;
  mutable uint32_t mDirtyFlags = 0;
};

}  // namespace Quarn::Core
