#pragma once

#include <span>
#include <string_view>

#include "sounds/sound.h"

namespace Sounds {

/// How one of the game's sounds is made, and the file name it is saved under.
struct Recipe {
  std::string_view name;
  /// Sets the sounds against each other: the more often one is heard, the quieter it is.
  double peakDecibels;
  Sound (*make)();
};

/// Every sound of the game.
std::span<const Recipe> Recipes();

}  // namespace Sounds
