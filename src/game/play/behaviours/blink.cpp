/*
 * Works out at each update, from the time since the start, whether the object shows, so a restart
 * needs only a new start time.
 */
#include "game/play/behaviours/blink.h"

#include "game/play/behaviours/in_game_helper.h"

namespace Kesto::Brackle {

Task<> Blink::OnAttach(GameContext& context, BlinkConfig blinkConfig) {
  config = blinkConfig;
  return GuestBehaviour::OnAttach(context);
}

void Blink::OnUpdate(GameContext& context) {
  // Returning here also puts off the detaching: a duration that ends during a pause takes effect
  // at the first update after `Resume`.
  if (_isPaused) return SetActive(true);
  const float elapsed = Elapsed(context);
  if (elapsed <= config.duration) return SetActive(InGameHelper::IsPulseOn(config.hertz, elapsed));
  SetActive(true);
  Detach();
}

void Blink::Pause() {
  _isPaused = true;
  SetActive(true);
}

// A pause stays in force.
void Blink::OverrideBlink(const GameContext& context, BlinkConfig blinkConfig) {
  config = blinkConfig;
  Restart(context);
}

}  // namespace Kesto::Brackle
