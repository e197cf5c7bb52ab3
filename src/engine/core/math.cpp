/*
 * Converts between Euler angles, quaternions and matrices. `FromEulerAngles` and `ToEulerAngles`
 * assume the same order of axes, so they must change together.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

float ToWrappedDegrees(float radians) {
  const float degrees = radians * RadiansToDegrees;
  if (degrees >= 0) return degrees;
  // Adding 360 to a tiny negative angle such as -0.000001 rounds to 360 itself, which is outside
  // the range, so it becomes 0.
  return degrees + 360 < 360 ? degrees + 360 : 0;
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion FromEulerAngles(Vector3 degrees) {
  const Quaternion roll = AngleAxis(degrees.z, {0, 0, 1});
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * roll;
}

Vector3 ToEulerAngles(Quaternion rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The length of the turned z axis in the xz plane. It is not negative, so the pitch lies from
  // -90 to 90 before wrapping.
  const float pitchCosine = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToWrappedDegrees(std::atan2(-m[2][1], pitchCosine));
  // Looking straight up or down, yaw and roll turn about the same axis: it all goes into the yaw.
  if (pitchCosine < 1e-4f) return {pitch, ToWrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToWrappedDegrees(std::atan2(m[2][0], m[2][2])), ToWrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace Engine
