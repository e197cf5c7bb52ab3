#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one-shot sounds: those it is asked to, and its own clip, if it has one, whenever it is activated.
class AudioSource final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Component>().Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume);
  }

  Handle<AudioClip> clip;
  float volume = 1;

  void PlayOneShot(const AudioClip& sound, float volumeScale = 1) const {
    if (IsActiveAndEnabled()) Application::GetHost().PlaySound(sound.GetWaveform(), volume * volumeScale);
  }

 private:
  void OnActivated() override {
    if (clip) PlayOneShot(*clip);
  }
};

}  // namespace Engine
