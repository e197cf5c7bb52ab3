#pragma once

#include <array>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/platform/waveform.h"

namespace Engine {

/// Plays sounds on the default device, which it opens for the first of them. Without a device there is silence.
class SoundMixer {
 public:
  SoundMixer() = default;
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;
  ~SoundMixer();

  /// With every voice busy, it takes the place of the sound that is nearest its end.
  void Play(std::shared_ptr<const Waveform> sound, float volume);

 private:
  struct Voice {
    std::shared_ptr<const Waveform> sound;
    size_t position = 0;
    float volume = 1;

    size_t Remaining() const { return sound ? sound->samples.size() - position : 0; }
  };

  SDL_AudioDeviceID Open();
  /// Runs on SDL's thread, with the device locked.
  static void Mix(void* mixer, Uint8* bytes, int length);

  std::optional<SDL_AudioDeviceID> _device;
  std::array<Voice, 16> _voices;
};

}  // namespace Engine
