/*
 * Advances the frame's times, which all calls share through one process-wide state, and turns
 * scaled time into whole physics steps.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/process_state.h"

namespace Engine {

Clock::Times& Clock::State() { return ProcessState<Times>(); }

void Clock::SetScale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= 100)) throw OutOfRangeError("The time scale must be from 0 to 100.");
  State().scale = scale;
}

int Clock::BeginFrame(double realTime) {
  Times& times = State();
  times.unscaledDelta = std::clamp(static_cast<float>(realTime - times.realTime), 0.0f, MaxFrame);
  times.delta = times.unscaledDelta * times.scale;
  times.realTime = realTime;
  times.time += times.delta;
  ++times.frameCount;

  // The margin keeps a frame of exactly one step from losing it to rounding.
  constexpr double Margin = 1e-4;
  times.unstepped += times.delta;
  const int steps = static_cast<int>(times.unstepped / PhysicsStep + Margin);
  // The remainder carries over: 0.04 s is 2.4 steps, so 2 run and 0.4 waits. The margin can push
  // it below zero, hence the max.
  times.unstepped = std::max(0.0, times.unstepped - steps * double{PhysicsStep});
  return steps;
}

}  // namespace Engine
