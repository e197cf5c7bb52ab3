#pragma once

#include <filesystem>
#include <string>

#include "tour.h"

namespace Bench {

/// What the probe is to film of a part played as rehearsed (`FRAME_PROBE_FILM_AT`): from just before each moment of
/// the player's to the next, or for a second at most.
std::string FilmedFrames(const Rehearsal& rehearsal);

/// Lays the frames that the probe filmed into the folder out on sheets of sixteen, in reading order, as PNG files named
/// by the moment and the sheet, and says in `index.txt` what each sheet shows. Removes the frames.
void MakeFilmSheets(const std::filesystem::path& folder, const Rehearsal& rehearsal);

}  // namespace Bench
