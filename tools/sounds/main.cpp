// Synthesises the game's sounds. After changing a recipe, run: brackle-sounds assets/Sounds

#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds/recipes.h"
#include "sounds/wave_file.h"

// Writes each recipe to the given folder. An argument with a leading dash counts as a wrong call
// and exits with 2. The first exception ends the run with 1, and files written before it stay.
int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: brackle-sounds FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Sounds::Recipe& recipe : Sounds::Recipes()) {
      // The recipe named "hit" becomes "hit.wav".
      const auto file = (folder / recipe.name).replace_extension(".wav");
      Sounds::WriteWaveFile(file, recipe.make().Master(recipe.peakDecibels), Sounds::SampleRate);
    }
  } catch (const std::exception& error) {
    std::cerr << "brackle-sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
