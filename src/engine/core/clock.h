#pragma once

#include <cstdint>

namespace Engine {

/// The time of the current frame, in seconds. Scaled time is unscaled time times `Scale`.
class Clock {
 public:
  static constexpr float PhysicsStep = 1.0f / 60;
  /// A longer frame counts as this long.
  static constexpr float MaxFrame = 0.1f;

  static double Time() { return State().time; }
  static float DeltaTime() { return State().delta; }
  static float UnscaledDeltaTime() { return State().unscaledDelta; }
  /// The host's time since the start of the program, as of this frame's beginning. Long frames count in full.
  static double RealTime() { return State().realTime; }
  static int64_t FrameCount() { return State().frameCount; }

  static float Scale() { return State().scale; }
  static void SetScale(float scale);

  /// How far this frame lies past the last physics step, from 0 to 1 of a step.
  static float StepFraction() { return static_cast<float>(State().unstepped / PhysicsStep); }

  /// For the runtime: begins a frame, and returns the number of physics steps that are due.
  static int BeginFrame(double realTime);

 private:
  struct Times {
    double time = 0;
    double realTime = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
  };

  static Times& State();
};

}  // namespace Engine
