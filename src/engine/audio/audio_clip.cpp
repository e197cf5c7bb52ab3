/*
 * Decodes WAV bytes through SDL and accepts them only in the one format that the waveform holds,
 * with no conversion.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>

#include "engine/core/scope_exit.h"

namespace Engine {

void AudioClip::Load(std::string_view contents) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  // The 1 has SDL close the stream itself, even on failure.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), 1, &format, &bytes,
                      &length)) {
    throw FormatError(std::string("expected a WAV file: ") + SDL_GetError());
  }
  const ScopeExit release([bytes] { SDL_FreeWAV(bytes); });
  if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != Waveform::SampleRate) {
    throw FormatError("expected 16-bit mono samples at 44.1 kHz");
  }
  // A new waveform replaces the old, so sounds still playing keep theirs.
  const auto* samples = reinterpret_cast<const int16_t*>(bytes);
  _waveform = std::make_shared<Waveform>(Waveform{{samples, samples + length / sizeof(int16_t)}});
}

}  // namespace Engine
