#pragma once

#include "framework/math/qn_float3.h"

/// The velocity with which a projectile must leave `position` to pass through `targetPosition`. `gravity` is the
/// acceleration along y: negative pulls down. The result is zero where there is no such flight, and for a target
/// straight above or below the start.
namespace Quarn::Core::QnInitialVelocity {

/// Arrives after `time` seconds.
QnFloat3 CalcByTime(QnFloat3 position, QnFloat3 targetPosition, float time, float gravity);

/// Leaves at `angle` degrees above the horizontal.
QnFloat3 CalcByAngle(QnFloat3 position, QnFloat3 targetPosition, float angle, float gravity);

/// Peaks at y = `height`, which must be above 0 and no lower than either point.
QnFloat3 CalcByHeight(QnFloat3 position, QnFloat3 targetPosition, float height, float gravity);

/// Covers the ground at the speed `velocity`. The target's height is ignored: the flight ends as high as it began.
QnFloat3 CalcByXZVelocity(QnFloat3 position, QnFloat3 targetPosition, float velocity, float gravity);

}  // namespace Quarn::Core::QnInitialVelocity
