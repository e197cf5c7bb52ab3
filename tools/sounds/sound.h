#pragma once

#include <span>
#include <vector>

namespace Sounds {

inline constexpr int SampleRate = 44100;

/// When a voice sounds, in seconds. It rises to `gain` over `attack` and has died away at the end of `length`.
struct Envelope {
  double start = 0;
  double length = 0;
  double gain = 1;
  double attack = 0.002;
};

/// A frequency in hertz that slides from one value towards another, quickly at first.
struct Glide {
  Glide(double steady) : Glide(steady, steady) {}
  Glide(double from, double to) : from(from), to(to) {}

  /// `progress` runs from 0 to 1.
  double At(double progress) const;

  double from;
  double to;
};

/// One sine of a timbre. It dies away `damping` times as fast as its voice.
struct Partial {
  double ratio = 1;
  double gain = 1;
  double damping = 1;
};

using Timbre = std::span<const Partial>;

/// A mono mix of voices, which grows to hold them. The same calls always give the same samples.
class Sound {
 public:
  Sound& Tone(Timbre timbre, Glide pitch, const Envelope& envelope);

  /// A band of noise around `centre`. A greater `resonance` narrows it.
  Sound& Noise(Glide centre, double resonance, const Envelope& envelope);

  /// The samples without rumble below hearing, scaled so that the peak lies at `peakDecibels` of full scale.
  std::vector<double> Master(double peakDecibels) const;

 private:
  std::span<double> SamplesUnder(const Envelope& envelope);

  std::vector<double> _samples;
};

}  // namespace Sounds
