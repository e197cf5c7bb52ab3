#pragma once

#include "framework/math/qn_float3.h"

namespace Quarn::Core {

/// Four components, such as the weights of `QnMathInterpolation`. A rotation is a `QnQuaternion`.
struct QnFloat4 : QnVector<QnFloat4, 4> {
  static const QnFloat4 Zero, One;

  constexpr QnFloat4() = default;
  constexpr QnFloat4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  /// Throws if the array is too short.
  explicit QnFloat4(std::span<const float> values)
      : QnFloat4(Detail::ComponentAt(values, 0), Detail::ComponentAt(values, 1), Detail::ComponentAt(values, 2),
                 Detail::ComponentAt(values, 3)) {}
  QnFloat4(Engine::Vector4 vector) : X(vector.x), Y(vector.y), Z(vector.z), W(vector.w) {}

  operator Engine::Vector4() const { return ToVector4(); }
  Engine::Vector4 ToVector4() const { return {X, Y, Z, W}; }
  constexpr std::array<float, 4> ToArray() const { return {X, Y, Z, W}; }
  constexpr QnFloat3 ToXYZFloat3() const { return {X, Y, Z}; }

  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;
};

inline constexpr QnFloat4 QnFloat4::Zero{0, 0, 0, 0};
inline constexpr QnFloat4 QnFloat4::One{1, 1, 1, 1};

}  // namespace Quarn::Core
