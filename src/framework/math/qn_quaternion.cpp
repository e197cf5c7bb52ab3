#include "framework/math/qn_quaternion.h"

namespace Quarn::Core {
namespace {

struct HalfAngle {
  explicit HalfAngle(float degrees)
      : sin(QnMathf::Sin(degrees * QnMathf::Deg2Rad * 0.5f)), cos(QnMathf::Cos(degrees * QnMathf::Deg2Rad * 0.5f)) {}

  float sin;
  float cos;
};

/// The axis along which `v` is shortest, so never one that it is parallel to. A tie goes to the later axis.
QnFloat3 LeastAlignedAxis(QnFloat3 v) {
  const float x = QnMathf::Abs(v.X), y = QnMathf::Abs(v.Y), z = QnMathf::Abs(v.Z);
  if (x < y) return x < z ? QnFloat3::Right : QnFloat3::Forward;
  return y < z ? QnFloat3::Up : QnFloat3::Forward;
}

}  // namespace

QnQuaternion QnQuaternion::Euler(float x, float y, float z) {
  const auto [sx, cx] = HalfAngle(QnMathf::Repeat(x, 360));
  const auto [sy, cy] = HalfAngle(QnMathf::Repeat(y, 360));
  const auto [sz, cz] = HalfAngle(QnMathf::Repeat(z, 360));
  return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
          cx * cy * cz + sx * sy * sz};
}

QnQuaternion QnQuaternion::AngleAxis(float angle, QnFloat3 axis) {
  const HalfAngle half(angle);
  return {axis.Normalized() * half.sin, half.cos};
}

QnQuaternion QnQuaternion::LookRotation(QnFloat3 forward, QnFloat3 up) {
  forward = forward.Normalized();
  if (forward.IsZero()) return Identity;
  // With a long `up`, the rounding error alone would pass for a direction.
  const QnFloat3 right = QnFloat3::Cross(up.Normalized(), forward).Normalized();
  // Looking along `up`, every roll is as good as any other.
  if (right.IsZero()) return FromToRotation(QnFloat3::Forward, forward);
  return GetRotation(right, QnFloat3::Cross(forward, right).Normalized(), forward);
}

QnQuaternion QnQuaternion::FromToRotation(QnFloat3 from, QnFloat3 to) {
  const float dot = QnFloat3::Dot(from, to);
  const float lengths = QnMathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (QnMathf::Approximately(dot / lengths, -1)) return {QnFloat3::Cross(from, LeastAlignedAxis(from)).Normalized(), 0};
  return QnQuaternion(QnFloat3::Cross(from, to), dot + lengths).Normalized();
}

// Starts from the largest of the four components, so as never to divide by a small number.
QnQuaternion QnQuaternion::GetRotation(QnFloat3 x, QnFloat3 y, QnFloat3 z) {
  if (const float trace = x.X + y.Y + z.Z; trace > 0) {
    const float s = 0.5f / QnMathf::Sqrt(trace + 1);
    return {s * (y.Z - z.Y), s * (z.X - x.Z), s * (x.Y - y.X), 0.25f / s};
  }
  if (x.X > y.Y && x.X > z.Z) {
    const float m = QnMathf::Sqrt(x.X + 1 - y.Y - z.Z), k = 1 / (2 * m);
    return {0.5f * m, k * (y.X + x.Y), k * (z.X + x.Z), k * (y.Z - z.Y)};
  }
  if (y.Y > z.Z) {
    const float m = QnMathf::Sqrt(y.Y + 1 - x.X - z.Z), k = 1 / (2 * m);
    return {k * (y.X + x.Y), 0.5f * m, k * (z.Y + y.Z), k * (z.X - x.Z)};
  }
  const float m = QnMathf::Sqrt(z.Z + 1 - x.X - y.Y), k = 1 / (2 * m);
  return {k * (z.X + x.Z), k * (z.Y + y.Z), 0.5f * m, k * (x.Y - y.X)};
}

QnFloat3 QnQuaternion::ToEulerAngles(QnQuaternion q) {
  const auto [x, y, z, w] = q.Components().ToArray();
  const float pitchSine = -2 * (y * z - w * x);
  const QnFloat2 heading(2 * (x * z + w * y), z * z + w * w - x * x - y * y);
  // The arc sine would do for the pitch, but loses all its precision towards the poles.
  const float pitch = QnMathf::Atan2(pitchSine, heading.Magnitude());
  // Looking straight up or down, yaw and roll turn about the same axis: it all goes into the yaw.
  if (heading.Magnitude() < 1e-4f * QnMathf::Abs(pitchSine)) {
    const float yaw = QnMathf::Atan2(2 * (w * y - x * z), x * x + w * w - y * y - z * z);
    return QnFloat3(pitch, yaw, 0) * QnMathf::Rad2Deg;
  }
  const float roll = QnMathf::Atan2(2 * (x * y + w * z), y * y + w * w - x * x - z * z);
  return QnFloat3(pitch, QnMathf::Atan2(heading.X, heading.Y), roll) * QnMathf::Rad2Deg;
}

float QnQuaternion::Angle(QnQuaternion a, QnQuaternion b) {
  const float dot = Dot(a, b);
  return dot > 0.999999f ? 0 : 2 * QnMathf::Acos(QnMathf::Min(QnMathf::Abs(dot), 1.0f)) * QnMathf::Rad2Deg;
}

QnQuaternion QnQuaternion::Lerp(QnQuaternion q0, QnQuaternion q1, float t) {
  if (t <= 0) return q0;
  if (t >= 1) return q1;
  return QnQuaternion(q0.Components() * (1 - t) + q1.Components() * t);
}

// Interpolates over half the arc, between its middle and the nearer end, where a short series for the sine is enough.
QnQuaternion QnQuaternion::Slerp(QnQuaternion q0, QnQuaternion q1, float t) {
  if (t <= 0) return q0;
  if (t >= 1) return q1;
  const float dot = Dot(q0, q1);
  const float sign = dot < 0 ? -1 : 1;
  const float cosinePlusOne = sign * dot + 1;

  // 1 / (2 cos(arc / 2)): a fitted parabola, improved by one Newton step.
  float halfSecant = 1.09f - cosinePlusOne * (0.476537f - 0.0903321f * cosinePlusOne);
  halfSecant *= 1.5f - halfSecant * (cosinePlusOne * halfSecant);
  const float m = 1 - cosinePlusOne * halfSecant;
  const auto series = [m](float z) {
    return 1 + m * (z - 1) *
                   (-0.33333334f +
                    m * (z - 4) * (0.033333335f + m * (z - 9) * (-0.0015873016f + m * (z - 16) * 0.00004409171f)));
  };

  const float offset = t - 0.5f;
  const float distance = QnMathf::Abs(offset);
  const float rest = 1 - 2 * distance;
  const float ofEnd = series((2 * distance) * (2 * distance));
  const float ofMiddle = rest * halfSecant * series(rest * rest);
  const QnFloat4 blend = q1.Components() * ((offset + distance) * ofEnd + ofMiddle) +
                         q0.Components() * (sign * ((distance - offset) * ofEnd + ofMiddle));
  return QnQuaternion(blend * (1.5f - 0.5f * blend.SqrMagnitude()));
}

QnQuaternion QnQuaternion::Normalized() const {
  return Magnitude() > Detail::MinNormalizableLength ? QnQuaternion(Components().Normalized()) : Identity;
}

QnQuaternion QnQuaternion::operator*(QnQuaternion other) const {
  const auto [x, y, z, w] = other.Components().ToArray();
  return {W * x + X * w + Y * z - Z * y, W * y + Y * w + Z * x - X * z, W * z + Z * w + X * y - Y * x,
          W * w - X * x - Y * y - Z * z};
}

QnFloat3 QnQuaternion::operator*(QnFloat3 point) const {
  return {QnFloat3::Dot({1 - 2 * (Y * Y + Z * Z), 2 * (X * Y - W * Z), 2 * (X * Z + W * Y)}, point),
          QnFloat3::Dot({2 * (X * Y + W * Z), 1 - 2 * (X * X + Z * Z), 2 * (Y * Z - W * X)}, point),
          QnFloat3::Dot({2 * (X * Z - W * Y), 2 * (Y * Z + W * X), 1 - 2 * (X * X + Y * Y)}, point)};
}

}  // namespace Quarn::Core
