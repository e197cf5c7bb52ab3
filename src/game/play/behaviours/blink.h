#pragma once

#include "game/play/behaviours/guest_behaviour.h"

namespace Kesto::Brackle {

struct BlinkConfig {
  float hertz = 0;
  /// In seconds.
  float duration = 0;

  static void Describe(TypeBuilder<BlinkConfig>& type) {
    type.Field("hertz", &BlinkConfig::hertz).Field("duration", &BlinkConfig::duration);
  }
};

/// Switches its object on and off, beginning with on. After its duration it leaves the object on and detaches itself.
class Blink final : public GuestBehaviour, public IAttachable<BlinkConfig> {
 public:
  Task<> OnAttach(GameContext& context, BlinkConfig blinkConfig) override;
  void OnUpdate(GameContext& context) override;

  /// The object shows while it is paused. The rhythm and the duration run on.
  void Pause();
  void Resume() { _isPaused = false; }

  /// Starts again with other settings.
  void OverrideBlink(const GameContext& context, BlinkConfig blinkConfig);

 private:
  BlinkConfig config;
  bool _isPaused = false;
};

}  // namespace Kesto::Brackle
