#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "playtest/game_run.h"
#include "probed_run.h"

namespace Bench {

/// The names of the parts of a walk through the whole game, in order. Each is played by the real program from its
/// first frame, from the progress that the parts before it would have left; together they go through every screen,
/// dialog, item and end of a stage.
std::vector<std::string_view> TourParts();

/// What a part asks of the real program: its mouse, frame by frame, and what its analytics must then say.
struct Rehearsal {
  std::vector<MouseStep> mouse;
  int frames = 0;
  std::string log;
  /// The frame after which each line of the analytics came, for the mouse to keep pace with.
  std::vector<int> lineFrames;
  /// From which frame on the player did what, for naming where a long frame falls.
  std::vector<std::pair<int, std::string>> moments;
  /// That of the player who played it.
  uint64_t seed = 0;

  std::string_view MomentOf(int frame) const;
};

/// Readies the data folder as the part starts from, and plays the part without a window in a copy of it, for a window
/// of that size, with players from the seed on, until one plays it the same whatever the timing, its mouse keeping pace
/// with the analytics; if none does, the first that played it is taken. Throws if none can play it as written.
Rehearsal Rehearse(std::string_view part, const std::filesystem::path& dataFolder, Engine::PixelSize window,
                   uint64_t firstSeed = 1);

/// What the data folder says of the play: whether the player has opted out, and from the analytics a line for each
/// start of a stage, each shot with the item it took, and each end with what the player then held.
std::string PlayLog(const std::filesystem::path& dataFolder);

}  // namespace Bench
