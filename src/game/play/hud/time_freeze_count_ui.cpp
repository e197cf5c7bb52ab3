/*
 * Reads the field's freeze window at each update and turns it into a gauge, a count of seconds and
 * two animations. OnUpdate starts Show or Hide according to the window and the current phase, and
 * these two coroutines move the phase on when their clip ends. Since Show starts only from Hidden
 * and Hide only from Shown, the two clips do not overlap.
 */
#include "game/play/hud/time_freeze_count_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_format.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/util/animation_helper.h"

namespace Kesto::Brackle {

void TimeFreezeCountUI::Describe(TypeBuilder<TimeFreezeCountUI>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("freezeTimeCountText", &TimeFreezeCountUI::freezeTimeCountText)
      .Field("gaugeImage", &TimeFreezeCountUI::gaugeImage)
      .Field("timerAnimation", &TimeFreezeCountUI::timerAnimation)
      .Field("showAnimationName", &TimeFreezeCountUI::showAnimationName)
      .Field("hideAnimationName", &TimeFreezeCountUI::hideAnimationName);
}

void TimeFreezeCountUI::OnDidAttach(GameContext& context, bool isActive) {
  InGameBehaviour::OnDidAttach(context, isActive);
  _remainSecondsCache = 0;
  _animationPhase = AnimationPhase::Hidden;
}

void TimeFreezeCountUI::OnUpdate(GameContext& context) {
  InGameBehaviour::OnUpdate(context);
  const auto field = context.GetState<FieldState>();
  if (!field) return;

  // Until the clock first advances, the field's empty window counts as open; there is nothing to show for it.
  const float duration = field->TimeFreezeFinishedAt() - field->TimeFreezeStartedAt();
  if (!field->IsFreezeTime() || duration <= 0) {
    if (_animationPhase == AnimationPhase::Shown) Forget(Hide());
    return;
  }
  if (_animationPhase == AnimationPhase::Hidden) Forget(Show());

  const float now = context.GetState<TimeState>()->Now();
  // With a window from 10 to 14 and now at 11, the gauge stands at 1 - 1/4 = 0.75 and the count at
  // 3. The early return above has already ruled out a duration of zero.
  gaugeImage->SetFillAmount(std::clamp(1 - (now - field->TimeFreezeStartedAt()) / duration, 0.f, 1.f));
  // Rounding up keeps a 1 on display during the last second: 0.2 left still counts as 1.
  const int seconds = SaturatingCast(std::ceil(field->TimeFreezeFinishedAt() - now));
  if (std::exchange(_remainSecondsCache, seconds) != seconds) freezeTimeCountText->SetText(FormatNumber(seconds));
}

Task<> TimeFreezeCountUI::Show() {
  // Set before the wait, so that the next update does not start the clip a second time.
  _animationPhase = AnimationPhase::Showing;
  SetActive(true);
  co_await AnimationHelper::PlayAsync(timerAnimation, showAnimationName, DestroyToken());
  _animationPhase = AnimationPhase::Shown;
}

Task<> TimeFreezeCountUI::Hide() {
  _animationPhase = AnimationPhase::Hiding;
  co_await AnimationHelper::PlayAsync(timerAnimation, hideAnimationName, DestroyToken());
  // Comes after the clip, so that the clip can be seen, and before Hidden, so that it cannot
  // switch off an object that a new Show has just switched on.
  SetActive(false);
  _animationPhase = AnimationPhase::Hidden;
}

}  // namespace Kesto::Brackle
