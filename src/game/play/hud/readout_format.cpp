/*
 * Turns plain numbers into padded readout text.
 */
#include "game/play/hud/readout_format.h"

#include "engine/core/number_format.h"

namespace Kesto::Brackle {

std::string FormatShotCount(int count) { return Engine::FormatNumber(count, "00"); }

// There is no hours part, so 3725 seconds give "62:05".
std::string FormatClock(int seconds) {
  return Engine::FormatNumber(seconds / 60, "00") + ":" + Engine::FormatNumber(seconds % 60, "00");
}

}  // namespace Kesto::Brackle
