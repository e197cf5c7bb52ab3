/*
 * Runs a count-up from a single start time on the game clock. Playing it sets `_countUpStartedAt`,
 * and updates then ask `Counted` for the number to show, here for the medals and in `UpdateCounts`
 * for what a derived panel lists. Until it is played, `Counted` stays at its first value, so the
 * total shows without the bonus.
 */
#include "game/play/hud/bonus_ui.h"

#include <cmath>

#include "engine/tasks/waits.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/time_state.h"
#include "game/core/util/easing.h"

namespace Kesto::Brackle {

void BonusUI::Describe(TypeBuilder<BonusUI>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("medalAmountText", &BonusUI::medalAmountText)
      .Field("countUpDuration", &BonusUI::countUpDuration)
      .Field("easingType", &BonusUI::easingType);
}

Task<> BonusUI::OnAttach(GameContext& context) {
  _countUpStartedAt = NotStarted;
  _medalText = CountText(medalAmountText, MedalAmount::Format);
  // Shows the medals held at the start before any update has run.
  _medalText.Update(context.GetState<StageState>()->MedalAmountOnStart().Value);
  return InGameBehaviour::OnAttach(context);
}

void BonusUI::OnUpdate(GameContext& context) {
  InGameBehaviour::OnUpdate(context);
  const auto stage = context.GetState<StageState>();
  if (!stage) return;
  UpdateCounts(*stage);
  const MedalAmount total = stage->MedalAmountOnStart() + stage->AcquiredMedals();
  _medalText.Update(Counted(total.Value, (total + stage->BonusMedals()).Value));
}

Task<> BonusUI::PlayCountUpAnimationAsync() {
  PlayCountUpAnimation();
  // By the time this passes, progress is above 1 and `Counted` gives its end value.
  co_await WaitUntil([this] { return countUpDuration < Now() - _countUpStartedAt; }, DestroyToken());
}

int BonusUI::Counted(int from, int to) const {
  if (_countUpStartedAt == NotStarted) return from;
  // A duration of 0 goes straight to the end. Half-way through a linear count from 100 to 121 the
  // value is 110.5, which comes out as 110.
  const float progress = countUpDuration > 0 ? (Now() - _countUpStartedAt) / countUpDuration : 1;
  const float value = Easing::ClampEasing(static_cast<float>(from), static_cast<float>(to), progress, easingType);
  // Unlike std::round, this takes a half to its even neighbour.
  return SaturatingCast(std::nearbyint(value));
}

float BonusUI::Now() const {
  const auto time = HasContext() ? Context().GetState<TimeState>() : nullptr;
  return time ? time->Now() : 0;
}

}  // namespace Kesto::Brackle
