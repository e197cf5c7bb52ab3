#pragma once

#include <filesystem>
#include <span>

namespace Sounds {

/// Writes samples from -1 to 1 as 16-bit mono PCM. Throws if the file cannot be written.
void WriteWaveFile(const std::filesystem::path& file, std::span<const double> samples, int sampleRate);

}  // namespace Sounds
