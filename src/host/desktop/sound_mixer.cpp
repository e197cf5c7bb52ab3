/*
 * Mixes the active voices into one mono stream of 16-bit samples. Play() fills a voice and Mix()
 * drains it from SDL's callback, so the device lock guards the voices they share.
 */
#include "host/desktop/sound_mixer.h"

#include <algorithm>
#include <span>

#include "engine/core/math.h"

namespace Engine {

SoundMixer::~SoundMixer() {
  // Closing stops the callback before the voices it reads are destroyed.
  if (_device.value_or(0) != 0) SDL_CloseAudioDevice(*_device);
}

void SoundMixer::Play(std::shared_ptr<const Waveform> sound, float volume) {
  // A failed opening is kept as 0, so later sounds return early and do not try again.
  if (!_device) _device = Open();
  if (*_device == 0) return;
  // Keeps Mix() from reading a half-replaced voice. Empty and finished voices have 0 remaining, so
  // they are taken before one that still plays.
  SDL_LockAudioDevice(*_device);
  *std::ranges::min_element(_voices, {}, &Voice::Remaining) = {std::move(sound), 0, volume};
  SDL_UnlockAudioDevice(*_device);
}

SDL_AudioDeviceID SoundMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec format{.freq = Waveform::SampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = 512,
                             .callback = Mix,
                             .userdata = this};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused, and the callback would not play the voices until this call.
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

void SoundMixer::Mix(void* mixer, Uint8* bytes, int length) {
  for (int16_t& sample : std::span(reinterpret_cast<int16_t*>(bytes), length / sizeof(int16_t))) {
    float sum = 0;
    for (Voice& voice : static_cast<SoundMixer*>(mixer)->_voices) {
      if (voice.Remaining() > 0) sum += voice.volume * voice.sound->samples[voice.position++];
    }
    // Clamped once, after adding: 30000 and 10000 make 40000, which becomes 32767 and does not
    // wrap to a negative value.
    sample = SaturatingCast<int16_t>(sum);
  }
}

}  // namespace Engine
