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

/// The record of a stage that may take more or fewer shots than rehearsed: up to its first turn, the shot of each
/// turn, rehearsed or spare, its end without what the player then held, and what follows.
struct TurnsRecord {
  std::string before;
  std::vector<std::string> shots;
  std::string end;
  std::string after;
  /// Items held before the first turn, and the bubbles that the stage had for more.
  int held = 0;
  int bubbles = 0;
  /// Those that the rehearsal took, before the spares.
  int rehearsedTurns = 0;
};

/// What a part asks of the real program: its mouse, frame by frame, and what its analytics must then say.
struct Rehearsal {
  std::vector<MouseStep> mouse;
  int frames = 0;
  std::string log;
  /// The frame after which each line of the analytics came, for the mouse to keep pace with.
  std::vector<int> lineFrames;
  /// Of a part with a stage whose shots depend on its draw, its turns, which the mouse plays only while the stage
  /// stands, and what the record must then say instead of `log`.
  std::optional<StageTurns> turns;
  TurnsRecord turnsRecord;
  /// From which frame on the player did what, for naming where a long frame falls.
  std::vector<std::pair<int, std::string>> moments;
  /// That of the player who played it.
  uint64_t seed = 0;

  /// Of a frame of the real program, whose stage may have ended its turns after another frame than rehearsed.
  std::string_view MomentOf(int frame, std::optional<int> turnsEndFrame = {}) const;
  /// What the record must say once the mouse has played so many of the turns.
  std::string Expected(int turnsPlayed) const;
  bool IsPlayedBy(std::string_view record, int turnsPlayed) const;
};

/// Readies the data folder as the part starts from, and plays the part without a window in a copy of it, for a window
/// of that size, with players from the seed on, until one plays it the same whatever the timing, its mouse keeping pace
/// with the analytics; if none does, the first that played it is taken. Throws if none can play it as written. A stage
/// whose shots depend on its draw is given spare turns after its clear, as many as it had shots left.
Rehearsal Rehearse(std::string_view part, const std::filesystem::path& dataFolder, Engine::PixelSize window,
                   uint64_t firstSeed = 1);

/// What the data folder says of the play: whether the player has opted out, and from the analytics a line for each
/// start of a stage, each shot with the item it took, and each end with what the player then held.
std::string PlayLog(const std::filesystem::path& dataFolder);

}  // namespace Bench
