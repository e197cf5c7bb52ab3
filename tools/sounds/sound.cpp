/*
 * Mixes voices into one buffer of samples. Tone and Noise each ask SamplesUnder for their stretch,
 * which grows the buffer if needed, and add to what is already there, so voices may overlap. Level
 * shapes the loudness of both. Master works on a copy and leaves the mix as it was.
 */
#include "sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Sounds {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

// Rounds to the nearest sample, so 0.06 seconds give 2646. Seconds must not be negative, since the
// result is unsigned.
size_t SampleCount(double seconds) { return std::lround(seconds * SampleRate); }

/// Starts and ends at exactly 0, so that a voice never clicks.
double Level(const Envelope& envelope, double progress, double damping = 1) {
  const double rise = std::min(1.0, progress * envelope.length / envelope.attack);
  // The exponential alone would still leave about 5% at the end with a damping of 1. The last
  // factor takes it down to 0.
  return envelope.gain * rise * std::exp(-3 * damping * progress) * (1 - progress);
}

double Progress(size_t index, std::span<const double> samples) {
  return static_cast<double>(index) / static_cast<double>(samples.size());
}

}  // namespace

// Slides by ratio, so both ends must be above 0. From 420 to 85 Hz it has already come down to
// about 97 Hz halfway.
double Glide::At(double progress) const { return to * std::pow(from / to, std::exp(-5 * progress)); }

Sound& Sound::Tone(Timbre timbre, Glide pitch, const Envelope& envelope) {
  const std::span samples = SamplesUnder(envelope);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = Progress(i, samples);
    for (const Partial& partial : timbre) {
      samples[i] += std::sin(phase * partial.ratio) * partial.gain * Level(envelope, progress, partial.damping);
    }
    // Adding up the phase keeps the wave unbroken while the pitch moves. Computing it from time
    // and current pitch would make it jump.
    phase += Tau * pitch.At(progress) / SampleRate;
  }
  return *this;
}

Sound& Sound::Noise(Glide centre, double resonance, const Envelope& envelope) {
  // The standard fixes this engine's output, but not that of its distributions.
  std::mt19937 random(SampleCount(envelope.start));
  const std::span samples = SamplesUnder(envelope);
  double band = 0;
  double low = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = Progress(i, samples);
    const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    // A state-variable filter, in the form that stays stable while its frequency moves.
    const double step = std::tan(std::numbers::pi * centre.At(progress) / SampleRate);
    // Uses `band` and `low` from the previous sample, so both may change only afterwards. The
    // centre must stay below half the sample rate, where the tangent runs off to infinity.
    const double passed = (band + step * (white - low)) / (1 + step * (step + 1 / resonance));
    band = 2 * passed - band;
    low += 2 * step * passed;
    // Makes every band equally strong, whatever its width.
    samples[i] += passed / std::sqrt(step * resonance) * Level(envelope, progress);
  }
  return *this;
}

std::vector<double> Sound::Master(double peakDecibels) const {
  constexpr double RumbleHertz = 30;
  constexpr double FadeSeconds = 0.005;
  std::vector<double> samples = _samples;
  double rumble = 0;
  double peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Follows the slow part of the signal, which the next lines subtract.
    rumble += (samples[i] - rumble) * Tau * RumbleHertz / SampleRate;
    const double secondsLeft = static_cast<double>(samples.size() - 1 - i) / SampleRate;
    // Taking out the rumble can leave the end away from 0, so the last 5 milliseconds fade out.
    // The peak is measured after that.
    samples[i] = (samples[i] - rumble) * std::min(1.0, secondsLeft / FadeSeconds);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // A silent mix has no peak to divide by and stays silent.
  const double scale = peak > 0 ? std::pow(10, peakDecibels / 20) / peak : 0;
  for (double& sample : samples) sample *= scale;
  return samples;
}

std::span<double> Sound::SamplesUnder(const Envelope& envelope) {
  const size_t first = SampleCount(envelope.start);
  const size_t count = SampleCount(envelope.length);
  // Growing may move the samples, so a span from an earlier call must not be used after this.
  _samples.resize(std::max(_samples.size(), first + count));
  return std::span(_samples).subspan(first, count);
}

}  // namespace Sounds
