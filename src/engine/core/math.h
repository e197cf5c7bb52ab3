#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>

// Space has x to the right, y up and z into the screen. Angles are degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Truncates towards zero, holds the result to the range of `Integer`, and turns not-a-number into 0.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer SaturatingCast(Real value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;  // NOLINT(misc-redundant-expression)
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

/// The unit vector in the same direction, or zero for a vector too short to have one.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);

/// Angles in [0, 360) that `FromEulerAngles` turns into the same rotation.
Vector3 ToEulerAngles(Quaternion rotation);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }

/// An axis-aligned rectangle, from its bottom left corner.
struct Rect {
  Vector2 position;
  Vector2 size;

  Vector2 Min() const { return position; }
  Vector2 Max() const { return position + size; }
  Vector2 Center() const { return position + size * 0.5f; }
  bool Contains(Vector2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vector3 min;
  Vector3 max;

  void Include(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

}  // namespace Engine
