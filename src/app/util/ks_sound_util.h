#pragma once

#include "app/kesto.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

/// One-shot sounds. Without a clip or a source there is silence.
namespace Kesto::Core::KsSoundUtil {

inline constexpr float DefaultVolumeScale = 1;

/// That of the main camera.
inline Handle<AudioSource> FindDefaultAudioSource() {
  const auto camera = Camera::Main();
  return camera ? camera->Owner().GetComponent<AudioSource>() : nullptr;
}

inline void PlayOneShot(const Handle<AudioSource>& source, const Handle<AudioClip>& clip,
                        float volumeScale = DefaultVolumeScale) {
  if (source && clip) source->PlayOneShot(*clip, volumeScale);
}

inline void PlayOneShot(const Handle<AudioClip>& clip, float volumeScale = DefaultVolumeScale) {
  PlayOneShot(FindDefaultAudioSource(), clip, volumeScale);
}

}  // namespace Kesto::Core::KsSoundUtil
