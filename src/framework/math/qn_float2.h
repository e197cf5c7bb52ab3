#pragma once

#include "framework/math/qn_axis.h"
#include "framework/math/qn_vector.h"

namespace Quarn::Core {

class IQnRandomGenerator;
struct QnFloat3;

/// A vector in the plane. Where it meets a 3D one it lies on the ground: its Y is the other's Z.
struct QnFloat2 : QnVector<QnFloat2, 2> {
  static const QnFloat2 Zero, One, Up, Down, Right, Left;

  constexpr QnFloat2() = default;
  constexpr QnFloat2(float x, float y) : X(x), Y(y) {}
  /// Throws if the array is too short.
  explicit QnFloat2(std::span<const float> values)
      : X(Detail::ComponentAt(values, 0)), Y(Detail::ComponentAt(values, 1)) {}
  QnFloat2(Engine::Vector2 vector) : X(vector.x), Y(vector.y) {}

  operator Engine::Vector2() const { return ToVector2(); }
  Engine::Vector2 ToVector2() const { return {X, Y}; }
  constexpr std::array<float, 2> ToArray() const { return {X, Y}; }
  QnFloat3 ToXZFloat3() const;

  static constexpr float Dot(QnFloat2 a, QnFloat2 b) { return SumOfProducts(a, b); }
  static constexpr float Cross(QnFloat2 l, QnFloat2 r) { return l.X * r.Y - r.X * l.Y; }
  /// `normal` is taken to be of unit length.
  static constexpr QnFloat2 Reflect(QnFloat2 direction, QnFloat2 normal) {
    return direction - 2 * Dot(normal, direction) * normal;
  }
  /// From 0 to 180 degrees; 0 if either has no length.
  static float CalcAngle(QnFloat2 from, QnFloat2 to);

  /// Scales `value` along those of X and Z that are in `axis`.
  static QnFloat2 ScaleXZ(QnFloat2 scale, QnFloat2 value, QnAxis axis);
  static QnFloat2 ScaleXZ(const QnFloat3& scale, QnFloat2 value, QnAxis axis);

  static QnFloat2 RandomOnCircular(IQnRandomGenerator& generator, float radius);

  float X = 0;
  float Y = 0;
};

inline constexpr QnFloat2 QnFloat2::Zero{0, 0};
inline constexpr QnFloat2 QnFloat2::One{1, 1};
inline constexpr QnFloat2 QnFloat2::Up{0, 1};
inline constexpr QnFloat2 QnFloat2::Down{0, -1};
inline constexpr QnFloat2 QnFloat2::Right{1, 0};
inline constexpr QnFloat2 QnFloat2::Left{-1, 0};

}  // namespace Quarn::Core
