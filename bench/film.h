#pragma once

#include <filesystem>
#include <string>

#include "tour.h"

namespace Bench {

/// What the probe is to film of a part played as rehearsed: some frames from just before each moment of the player's
/// (`FRAME_PROBE_FILM_AT`).
std::string FilmedFrames(const Rehearsal& rehearsal);

/// Lays the frames that the probe filmed into the folder out on sheets, a PNG file for each moment of the player's,
/// its frames in reading order, and names in `index.txt` what each sheet shows. Removes the frames.
void MakeFilmSheets(const std::filesystem::path& folder, const Rehearsal& rehearsal);

}  // namespace Bench
