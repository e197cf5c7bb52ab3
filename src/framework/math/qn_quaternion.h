#pragma once

#include "framework/math/qn_float4.h"

namespace Quarn::Core {

/// A rotation. Angles are in degrees. The default value is all zero, which is no rotation at all: start from
/// `Identity`.
struct QnQuaternion {
  static const QnQuaternion Identity;

  constexpr QnQuaternion() = default;
  constexpr QnQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  constexpr QnQuaternion(QnFloat3 v, float w) : X(v.X), Y(v.Y), Z(v.Z), W(w) {}

  /// About z, then x, then y.
  static QnQuaternion Euler(float x, float y, float z);
  static QnQuaternion Euler(QnFloat3 angles) { return Euler(angles.X, angles.Y, angles.Z); }
  static QnQuaternion RotationX(float angle) { return AngleAxis(angle, QnFloat3::Right); }
  static QnQuaternion RotationY(float angle) { return AngleAxis(angle, QnFloat3::Up); }
  static QnQuaternion RotationZ(float angle) { return AngleAxis(angle, QnFloat3::Forward); }
  static QnQuaternion AngleAxis(float angle, QnFloat3 axis);
  /// Turns z to `forward`, and y as near to `up` as that allows. `Identity` for a zero `forward`.
  static QnQuaternion LookRotation(QnFloat3 forward, QnFloat3 up = QnFloat3::Up);
  /// The shortest turn from one direction to the other.
  static QnQuaternion FromToRotation(QnFloat3 from, QnFloat3 to);
  /// Turns the axes to these three perpendicular unit vectors.
  static QnQuaternion GetRotation(QnFloat3 x, QnFloat3 y, QnFloat3 z);

  /// Angles from -180 to 180 that `Euler` turns into the same rotation.
  static QnFloat3 ToEulerAngles(QnQuaternion q);

  static constexpr float Dot(QnQuaternion a, QnQuaternion b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
  static constexpr QnQuaternion Conjugate(QnQuaternion q) { return {-q.X, -q.Y, -q.Z, q.W}; }
  /// The opposite rotation, of unit length.
  static QnQuaternion Inverse(QnQuaternion q) { return Conjugate(q.Normalized()); }
  static float Angle(QnQuaternion a, QnQuaternion b);

  // `t` is held to 0 to 1.

  /// Per component: the result is not normalised, and may go the long way round.
  static QnQuaternion Lerp(QnQuaternion q0, QnQuaternion q1, float t);
  /// The short way round at a steady speed, approximated without trigonometry.
  static QnQuaternion Slerp(QnQuaternion q0, QnQuaternion q1, float t);

  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return QnMathf::Sqrt(SqrMagnitude()); }
  /// `Identity` if it has next to no length.
  QnQuaternion Normalized() const;
  bool IsIdentity() const { return QnFloat3(X, Y, Z).IsZero() && QnMathf::Approximately(W, 1); }

  /// Exact, and not-a-number equals itself.
  bool Equals(QnQuaternion other) const { return Components().Equals(other.Components()); }
  int GetHashCode() const { return Components().GetHashCode(); }
  std::string ToString() const { return Components().ToString(); }

  /// `other` first, then this.
  QnQuaternion operator*(QnQuaternion other) const;
  QnFloat3 operator*(QnFloat3 point) const;
  /// Turns a point on the ground, and drops it back onto the ground.
  QnFloat2 operator*(QnFloat2 point) const { return (*this * point.ToXZFloat3()).ToXZFloat2(); }

  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

 private:
  constexpr explicit QnQuaternion(QnFloat4 v) : X(v.X), Y(v.Y), Z(v.Z), W(v.W) {}
  constexpr QnFloat4 Components() const { return {X, Y, Z, W}; }
};

inline constexpr QnQuaternion QnQuaternion::Identity{0, 0, 0, 1};

}  // namespace Quarn::Core
