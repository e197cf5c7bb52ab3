#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/platform/waveform.h"

namespace Engine {

/// A sound from a WAV file of 16-bit mono samples at 44.1 kHz.
class AudioClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type) { type.Base<Asset>().Annotate(FileExtension{".wav"}); }

  /// Shared, because a sound plays to its end whatever becomes of its clip.
  const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

 private:
  void Load(std::string_view contents) override;

  std::shared_ptr<const Waveform> _waveform = std::make_shared<Waveform>();
};

}  // namespace Engine
