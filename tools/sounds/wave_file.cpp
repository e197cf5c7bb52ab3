/*
 * Builds a whole WAV file in memory and writes it at once. LittleEndian lays out numbers byte by
 * byte, whatever the machine's own order, and Chunk puts a name and a size before its contents.
 */
#include "sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

template <int Size>
std::string LittleEndian(uint64_t value) {
  std::string bytes;
  // Negative samples arrive in two's complement: -2 gives the bytes FE FF.
  for (int i = 0; i < Size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& contents) {
  // RIFF pads chunks of odd length. None is added here, so contents must be even, as two-byte
  // samples are.
  return name + LittleEndian<4>(contents.size()) + contents;
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& file, std::span<const double> samples, int sampleRate) {
  constexpr int Pcm = 1;
  constexpr int Channels = 1;
  constexpr int SampleSize = 2;
  const std::string format = LittleEndian<2>(Pcm) + LittleEndian<2>(Channels) + LittleEndian<4>(sampleRate) +
                             LittleEndian<4>(sampleRate * SampleSize) + LittleEndian<2>(SampleSize) +
                             LittleEndian<2>(8 * SampleSize);
  std::string data;
  for (const double sample : samples) {
    data += LittleEndian<SampleSize>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX));
  }

  std::ofstream output(file, std::ios::binary);
  output << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
  // Closing flushes the last bytes, so the check below also catches a failure there.
  output.close();
  if (!output) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Sounds
