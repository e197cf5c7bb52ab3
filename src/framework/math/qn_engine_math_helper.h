#pragma once

#include "engine/core/color.h"
#include "framework/math/qn_quaternion.h"

/// Between the framework's values and the engine's. The geometry layer adds those for its own types.
namespace Quarn::Core::QnEngineMathHelper {

inline Engine::Vector2 ToVector2(QnFloat2 value) { return value; }
inline QnFloat2 ToQnFloat2(Engine::Vector2 value) { return value; }
inline Engine::Vector3 ToVector3(QnFloat3 value) { return value; }
inline QnFloat3 ToQnFloat3(Engine::Vector3 value) { return value; }
inline Engine::Quaternion ToQuaternion(QnQuaternion value) { return {value.W, value.X, value.Y, value.Z}; }
inline QnQuaternion ToQnQuaternion(Engine::Quaternion value) { return {value.x, value.y, value.z, value.w}; }

/// Hue, saturation and value, each from 0 to 1. A colour brighter than white has a value above 1.
QnFloat3 ToHSV(Engine::Color color);
/// Opaque, and not held to 1.
Engine::Color ToRGB(QnFloat3 hsv);

}  // namespace Quarn::Core::QnEngineMathHelper
