#pragma once

#include <array>
#include <cstdio>
#include <string>

struct SDL_Window;

namespace Bench {

/// Keeps frames of the program that the probe is preloaded into, to be looked at one by one afterwards. With
/// FRAME_PROBE_FILM naming a folder and FRAME_PROBE_FILM_AT a list of "first count" pairs of frames, numbered as the
/// mouse script numbers them, each of those frames is read back before it is presented, shrunk by FilmShrink on each
/// side, and written into the folder under FilmFrameName.
void FilmFrame(SDL_Window* window, int scriptFrame);

constexpr int FilmShrink = 4;

/// A film frame's file holds its width and height as two 32-bit numbers, then its RGBA rows from the bottom up.
inline std::string FilmFrameName(int frame) {
  std::array<char, 32> name{};
  std::snprintf(name.data(), name.size(), "%06d.rgba", frame);
  return name.data();
}

}  // namespace Bench
