/*
 * Finds launch velocities by treating the ground distance and the height separately. CalcByHeight
 * and CalcByXZVelocity only work out a flight time and hand it to CalcByTime; CalcByTime and
 * CalcByAngle find a ground speed and an upward speed, which Launch joins into one vector. An
 * impossible flight is not caught where it arises but runs on as a non-finite number until Launch
 * returns zero for it.
 */
#include "geometry/launch/qn_initial_velocity.h"

#include <cmath>

#include "framework/math/qn_mathf.h"

namespace Quarn::Core::QnInitialVelocity {
namespace {

QnFloat3 OnGround(QnFloat3 point) { return {point.X, 0, point.Z}; }

/// An impossible flight shows here as a speed that is infinite or not a number.
QnFloat3 Launch(QnFloat3 groundOffset, float groundSpeed, float upwardSpeed) {
  const float speed = std::hypot(groundSpeed, upwardSpeed);
  if (!std::isfinite(speed) || speed <= QnMathf::Epsilon) return QnFloat3::Zero;
  const QnFloat3 heading = groundOffset.Normalized();
  return (heading.IsZero() ? QnFloat3::Right : heading) * groundSpeed + QnFloat3::Up * upwardSpeed;
}

}  // namespace

QnFloat3 CalcByTime(QnFloat3 position, QnFloat3 targetPosition, float time, float gravity) {
  const QnFloat3 offset = targetPosition - position;
  const float distance = OnGround(offset).Magnitude();
  if (time <= QnMathf::Epsilon || distance <= QnMathf::Epsilon) return QnFloat3::Zero;
  // Solves y = v * t + g * t * t / 2 for v. A level target 10 away, with time 2 and gravity -10,
  // needs 5 along the ground and 10 upward.
  return Launch(OnGround(offset), distance / time, offset.Y / time - 0.5f * gravity * time);
}

QnFloat3 CalcByAngle(QnFloat3 position, QnFloat3 targetPosition, float angle, float gravity) {
  const QnFloat3 offset = targetPosition - position;
  const float distance = OnGround(offset).Magnitude();
  const float radians = angle * QnMathf::Deg2Rad;
  const float cosine = QnMathf::Cos(radians);
  // The cosine of a right angle is not quite 0, and past it the launch leads away from the target.
  if (distance <= QnMathf::Epsilon || cosine <= QnMathf::SufficientlySmall) return QnFloat3::Zero;

  // The target's height relative to the straight launch line, which gravity must make up for. At
  // 45 degrees, distance 10 and gravity -10, a level target gives -10 and a speed of 10.
  const float drop = offset.Y - distance * QnMathf::Tan(radians);
  const float speed = QnMathf::Sqrt(distance * (distance * gravity) / (cosine * 2 * cosine * drop));
  return Launch(OnGround(offset), speed * cosine, speed * QnMathf::Sin(radians));
}

QnFloat3 CalcByHeight(QnFloat3 position, QnFloat3 targetPosition, float height, float gravity) {
  if (height <= QnMathf::Epsilon) return QnFloat3::Zero;
  // Rising to the peak takes as long as falling from it, so one formula serves both ends. From y =
  // 0 to a height of 5 at gravity -10 it gives 1 second.
  const auto timeFromApex = [&](QnFloat3 point) { return QnMathf::Sqrt((point.Y - height) * 2 / gravity); };
  return CalcByTime(position, targetPosition, timeFromApex(position) + timeFromApex(targetPosition), gravity);
}

QnFloat3 CalcByXZVelocity(QnFloat3 position, QnFloat3 targetPosition, float velocity, float gravity) {
  if (velocity <= QnMathf::Epsilon) return QnFloat3::Zero;
  const QnFloat3 from = OnGround(position);
  const QnFloat3 to = OnGround(targetPosition);
  return CalcByTime(from, to, (to - from).Magnitude() / velocity, gravity);
}

}  // namespace Quarn::Core::QnInitialVelocity
