#pragma once

#include "framework/math/qn_float2.h"

namespace Quarn::Core {

/// A vector in space, with Y up and Z forward.
struct QnFloat3 : QnVector<QnFloat3, 3> {
  static const QnFloat3 Zero, One, Forward, Backward, Up, Down, Right, Left;

  constexpr QnFloat3() = default;
  constexpr QnFloat3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  /// Throws if the array is too short.
  explicit QnFloat3(std::span<const float> values)
      : X(Detail::ComponentAt(values, 0)), Y(Detail::ComponentAt(values, 1)), Z(Detail::ComponentAt(values, 2)) {}
  QnFloat3(Engine::Vector3 vector) : X(vector.x), Y(vector.y), Z(vector.z) {}

  operator Engine::Vector3() const { return ToVector3(); }
  Engine::Vector3 ToVector3() const { return {X, Y, Z}; }
  constexpr std::array<float, 3> ToArray() const { return {X, Y, Z}; }
  constexpr QnFloat2 ToXZFloat2() const { return {X, Z}; }

  bool IsOne() const { return IsAll(1); }

  static constexpr float Dot(QnFloat3 a, QnFloat3 b) { return SumOfProducts(a, b); }
  static constexpr QnFloat3 Cross(QnFloat3 l, QnFloat3 r) {
    return {l.Y * r.Z - l.Z * r.Y, l.Z * r.X - l.X * r.Z, l.X * r.Y - l.Y * r.X};
  }
  /// `normal` is taken to be of unit length.
  static constexpr QnFloat3 Reflect(QnFloat3 direction, QnFloat3 normal) {
    return direction - 2 * Dot(normal, direction) * normal;
  }
  /// From 0 to 180 degrees; 0 if either has no length.
  static float Angle(QnFloat3 from, QnFloat3 to);

  /// Scales `value` along the given axes only.
  static QnFloat3 ScaleXYZ(QnFloat3 scale, QnFloat3 value, QnAxis axis);

  /// On the ground.
  static QnFloat3 RandomOnCircular(IQnRandomGenerator& generator, float radius);
  static QnFloat3 RandomOnSphericalSurface(IQnRandomGenerator& generator, float radius);

  float X = 0;
  float Y = 0;
  float Z = 0;
};

inline constexpr QnFloat3 QnFloat3::Zero{0, 0, 0};
inline constexpr QnFloat3 QnFloat3::One{1, 1, 1};
inline constexpr QnFloat3 QnFloat3::Forward{0, 0, 1};
inline constexpr QnFloat3 QnFloat3::Backward{0, 0, -1};
inline constexpr QnFloat3 QnFloat3::Up{0, 1, 0};
inline constexpr QnFloat3 QnFloat3::Down{0, -1, 0};
inline constexpr QnFloat3 QnFloat3::Right{1, 0, 0};
inline constexpr QnFloat3 QnFloat3::Left{-1, 0, 0};

// With a 2D vector, arithmetic is on the ground and Y passes through.
constexpr QnFloat3 operator+(QnFloat3 a, QnFloat2 b) { return {a.X + b.X, a.Y, a.Z + b.Y}; }
constexpr QnFloat3 operator-(QnFloat3 a, QnFloat2 b) { return {a.X - b.X, a.Y, a.Z - b.Y}; }
constexpr QnFloat3 operator*(QnFloat3 a, QnFloat2 b) { return {a.X * b.X, a.Y, a.Z * b.Y}; }
constexpr QnFloat3 operator/(QnFloat3 a, QnFloat2 b) { return {a.X / b.X, a.Y, a.Z / b.Y}; }
constexpr QnFloat3 operator+(QnFloat2 a, QnFloat3 b) { return b + a; }
constexpr QnFloat3 operator*(QnFloat2 a, QnFloat3 b) { return b * a; }

}  // namespace Quarn::Core
