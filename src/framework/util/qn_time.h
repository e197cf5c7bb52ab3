#pragma once

#include "engine/core/math.h"

/// Seconds as frames of the framework's own fixed rate, which is not the engine's.
namespace Quarn::Core::QnTime {

inline constexpr float FrameRate = 30;
inline constexpr float FixedDeltaTime = 1 / FrameRate;

/// The whole frames that fit into the time.
inline int ToFrameLength(float frameRate, float timeLength) {
  return Engine::SaturatingCast(std::floor(frameRate * timeLength));
}

/// The first frame at or after the time.
inline int ToFrame(float time) { return Engine::SaturatingCast(std::ceil(time / FixedDeltaTime)); }

}  // namespace Quarn::Core::QnTime
