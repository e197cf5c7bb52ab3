#pragma once

#include "engine/core/disposable.h"
#include "framework/math/qn_float3.h"
#include "framework/math/qn_quaternion.h"

namespace Quarn::Core {

/// A position, rotation and scale, wherever they are kept. The angles (in degrees) and the three unit axes are views of
/// the rotation: setting one replaces it.
class IQnTransform : public Engine::IDisposable {
 public:
  virtual QnFloat3 Position() const = 0;
  virtual void SetPosition(QnFloat3 position) = 0;
  virtual QnQuaternion Rotation() const = 0;
  virtual void SetRotation(QnQuaternion rotation) = 0;
  virtual QnFloat3 Scale() const = 0;
  virtual void SetScale(QnFloat3 scale) = 0;

  virtual QnFloat3 EulerAngles() const = 0;
  virtual void SetEulerAngles(QnFloat3 degrees) = 0;
  virtual QnFloat3 Forward() const = 0;
  virtual void SetForward(QnFloat3 forward) = 0;
  virtual QnFloat3 Up() const = 0;
  virtual void SetUp(QnFloat3 up) = 0;
  virtual QnFloat3 Right() const = 0;
  virtual void SetRight(QnFloat3 right) = 0;
};

}  // namespace Quarn::Core
