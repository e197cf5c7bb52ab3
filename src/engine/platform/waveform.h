#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One channel of sound.
struct Waveform {
  static constexpr int SampleRate = 44100;

  std::vector<int16_t> samples;
};

}  // namespace Engine
