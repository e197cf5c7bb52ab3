#pragma once

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// The seconds and the gauge that show while the time freezer is at work. A clip is never cut short: a freeze that ends
/// or begins during one is followed once it is over.
class TimeFreezeCountUI final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<TimeFreezeCountUI>& type);

  bool IsShownOnAttach() const override { return false; }
  void OnDidAttach(GameContext& context, bool isActive) override;
  void OnUpdate(GameContext& context) override;

 private:
  enum class AnimationPhase { Showing, Shown, Hiding, Hidden };

  Task<> Show();
  Task<> Hide();

  Handle<Text> freezeTimeCountText;
  Handle<Image> gaugeImage;
  Handle<ClipPlayer> timerAnimation;
  std::string showAnimationName = "ui_timer_show";
  std::string hideAnimationName = "ui_timer_hide";

  int _remainSecondsCache = 0;
  AnimationPhase _animationPhase = AnimationPhase::Hidden;
};

}  // namespace Kesto::Brackle
