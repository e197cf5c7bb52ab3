#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "probe/paced_mouse.h"

namespace Bench {

/// The mouse button goes down or up after a frame, at a pixel counted from the window's top left.
struct MouseStep {
  int frame;
  bool isDown;
  glm::ivec2 pixel;
};

/// The program's analytics log, and the frame after which each of its lines came on the run that the mouse was
/// recorded on, for the mouse to keep pace with (`PacedMouse`), with any turns of a stage that it may leave out.
struct LogPace {
  std::filesystem::path log;
  std::vector<int> lineFrames;
  std::optional<StageTurns> turns;
};

struct LongFrame {
  int frame;
  double seconds;
};

struct ProbedRun {
  /// From the start of the process to the last frame.
  double seconds = 0;
  double peakMebibytes = 0;
  /// The longest frame after the first, which is the start-up, and its number.
  double longestFrameSeconds = 0;
  int longestFrame = 0;
  /// Frames that took longer than two frames of a 60 Hz display.
  int longFrameCount = 0;
  std::vector<LongFrame> longFrames;
  /// Of the pace's stage turns, how many the mouse played, and after which frame the stage ended them.
  int turnsPlayed = 0;
  std::optional<int> turnsEndFrame;
};

/// Starts a program that draws into an SDL window, and ends it after that many frames. The command is looked for on the
/// path, and the environment is this process's with the given variables ("NAME=value") before it. Without a display
/// the window is off screen; sound goes nowhere. With a pace, the mouse and the end are held back for as long as the
/// log comes later than it did. Throws an `IoError` if the program ends sooner.
ProbedRun RunProbed(std::vector<std::string> command, int frames, const std::vector<MouseStep>& mouse = {},
                    const std::vector<std::string>& environment = {}, const std::optional<LogPace>& pace = {});

}  // namespace Bench
