/*
 * Runs the in-game screen: its readouts, its cut-in and header animations, and its dialogs.
 * Attaching brings up the child panels, maps each kind of cut-in to its clip, and resets the
 * caches that the readouts are compared with. Activation refreshes the readouts once, and updates
 * do so from then on. The clear and time-up sequences are coroutines that wait for a cut-in and
 * then for a bonus count-up before the tap animation may start.
 */
#include "game/play/hud/in_game_ui.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/number_format.h"
#include "engine/render/graphics.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/when.h"
#include "framework/events/qn_event_helper.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/util/animation_helper.h"
#include "game/play/hud/defeat_enemy_bonus_ui.h"
#include "game/play/hud/item_detail_dialog.h"
#include "game/play/hud/item_pouch_ui.h"
#include "game/play/hud/readout_format.h"
#include "game/play/hud/remain_shot_bonus_ui.h"
#include "game/play/hud/retire_dialog.h"
#include "game/play/hud/time_freeze_count_ui.h"
#include "game/play/sling/sling_stick.h"

namespace Kesto::Brackle {
namespace {

/// How long before the time-up alert shows its pictures are made ready.
constexpr float AlertLeadSeconds = 2;

}  // namespace

void Describe(TypeBuilder<InGameUI::CutInType>& type) {
  using Kind = InGameUI::CutInType;
  type.Values({{"StageStart", Kind::StageStart},
               {"GameOver", Kind::GameOver},
               {"StageClear", Kind::StageClear},
               {"TutorialShow", Kind::TutorialShow},
               {"Tutorial", Kind::Tutorial},
               {"TutorialHide", Kind::TutorialHide},
               {"TimeUp", Kind::TimeUp},
               {"StageClearWithoutTap", Kind::StageClearWithoutTap},
               {"Tap", Kind::Tap}});
}

void InGameUI::CutInAnimation::Describe(TypeBuilder<CutInAnimation>& builder) {
  builder.Field("type", &CutInAnimation::type).Field("name", &CutInAnimation::name);
}

void InGameUI::Describe(TypeBuilder<InGameUI>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("slingStick", &InGameUI::slingStick)
      .Field("itemPouchUI", &InGameUI::itemPouchUI)
      .Field("shotCounter", &InGameUI::shotCounter)
      .Field("shotCountText", &InGameUI::shotCountText)
      .Field("timer", &InGameUI::timer)
      .Field("timerText", &InGameUI::timerText)
      .Field("medalAmountText", &InGameUI::medalAmountText)
      .Field("cutInAnimation", &InGameUI::cutInAnimation)
      .Field("nextStageButton", &InGameUI::nextStageButton)
      .Field("stageCountText", &InGameUI::stageCountText)
      .Field("touchOverlay", &InGameUI::touchOverlay)
      .Field("remainShotBonusUI", &InGameUI::remainShotBonusUI)
      .Field("defeatEnemyBonusUIOnClear", &InGameUI::defeatEnemyBonusUIOnClear)
      .Field("defeatEnemyBonusUIOnTimeUp", &InGameUI::defeatEnemyBonusUIOnTimeUp)
      .Field("timeFreezeCountUI", &InGameUI::timeFreezeCountUI)
      .Field("retireButton", &InGameUI::retireButton)
      .Field("itemDetailDialog", &InGameUI::itemDetailDialog)
      .Field("retireDialog", &InGameUI::retireDialog)
      .Field("timeUpAlert", &InGameUI::timeUpAlert)
      .Field("alertRemainSeconds", &InGameUI::alertRemainSeconds)
      .Field("headerAnimation", &InGameUI::headerAnimation)
      .Field("headerShowAnimationName", &InGameUI::headerShowAnimationName)
      .Field("headerHideAnimationName", &InGameUI::headerHideAnimationName)
      .Field("animationNames", &InGameUI::animationNames);
}

Event<>& InGameUI::OnRetire() const { return retireDialog->OnRetire(); }

Task<> InGameUI::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  // The alert stays hidden until `UpdateTimer` finds that it is due.
  timeUpAlert->SetActive(false);
  // The tasks are all made before the wait, so the panels can attach side by side rather than one
  // after another.
  const std::vector attachments{
      context.AttachAsync(slingStick),
      context.AttachAsync(itemPouchUI),
      context.AttachAsync(itemDetailDialog),
      context.AttachAsync(remainShotBonusUI),
      context.AttachAsync(defeatEnemyBonusUIOnClear),
      context.AttachAsync(defeatEnemyBonusUIOnTimeUp),
      context.AttachAsync(timeFreezeCountUI),
      context.AttachAsync(retireDialog),
  };
  co_await WhenAll(attachments);

  // Cleared so that a second attach carries nothing over. If two entries share a type, the later
  // one wins.
  _animationNameDict.clear();
  for (const CutInAnimation& animation : animationNames) _animationNameDict[animation.type] = animation;

  _shotCountCache = _stageCountCache = _timerCache = 0;
  _medalAmountCache = {};
  // An amount of zero would match the cache and never be written by an update, so it is written
  // here.
  medalAmountText->SetText(_medalAmountCache.ToString());

  _subscriptions.Add(
      Quarn::Core::QnEventHelper::QnSubscribe(retireButton->OnTouchUpInside(), [this] { retireDialog->Show(); }));
}

Task<> InGameUI::OnActivate(GameContext& context) {
  co_await InGameBehaviour::OnActivate(context);
  // Fills in the stage's numbers without waiting for the first update.
  UpdateReadouts(context);
  // The overlay is only turned on by `WaitTouchOverlay`, for the length of its wait.
  touchOverlay->Owner().SetActive(false);
}

void InGameUI::OnUpdate(GameContext& context) {
  InGameBehaviour::OnUpdate(context);
  UpdateReadouts(context);
}

void InGameUI::OnDidDeactivate(GameContext& context) {
  // Undoes the subscription from `OnAttach`. Otherwise a second attach would leave two handlers on
  // the retire button.
  _subscriptions.Clear();
  InGameBehaviour::OnDidDeactivate(context);
}

Task<> InGameUI::PlayStageStartAnimation() {
  // The header comes in only after the cut-in is over.
  co_await PlayAnimation(CutInType::StageStart);
  co_await ShowHeader();
}

void InGameUI::PrepareStageStartAnimation() const { cutInAnimation->Prepare(ClipOf(CutInType::StageStart)); }

Task<> InGameUI::PlayTutorialAnimation() {
  const std::string clip = ClipOf(CutInType::Tutorial);
  // The cut-in plays on by itself, while this method returns after the first third of it, or
  // sooner if the clip stops.
  Forget(PlayAnimation(CutInType::Tutorial));
  // Gives the clip a frame to get going before its progress is read.
  co_await NextFrame(DestroyToken());
  co_await WaitWhile([&] { return cutInAnimation->IsPlaying(clip) && cutInAnimation->NormalizedTime(clip) <= 1.f / 3; },
                     DestroyToken());
}

Task<> InGameUI::PlayStageClearAnimation() {
  const auto stage = Context().GetState<StageState>();
  // The time limit settles the panel, the cut-in and the count-up together, so the three cannot
  // disagree.
  const bool isTimed = stage->HasTimeLimit();
  HideNextStageButton();
  remainShotBonusUI->SetActive(!isTimed);
  defeatEnemyBonusUIOnClear->SetActive(isTimed);

  // Started without waiting, so that the header leaves while the cut-in plays. The sequence goes
  // on when both are done.
  const Task<> cutIn = PlayAnimation(isTimed ? CutInType::StageClearWithoutTap : CutInType::StageClear);
  co_await WhenAll(cutIn, HideHeader());

  // Both arms are turned into the base handle, as a conditional expression needs one common type.
  const auto bonus = isTimed ? Handle<BonusUI>(defeatEnemyBonusUIOnClear) : Handle<BonusUI>(remainShotBonusUI);
  co_await bonus->PlayCountUpAnimationAsync();
  // After the last stage the tap animation is not started.
  if (!stage->IsLastStage()) StartTapAnimation();
}

Task<> InGameUI::PlayTimeUpAnimation() {
  co_await PlayAnimation(CutInType::TimeUp);
  // Unlike the clear sequence, this one uses the defeated-enemy panel without asking about a
  // limit, and starts the tap animation even in the last stage.
  co_await defeatEnemyBonusUIOnTimeUp->PlayCountUpAnimationAsync();
  StartTapAnimation();
}

// Ends when the clip stops playing, when it has run `loopCount` times, or when the token is
// cancelled. With a count of 2, that is a normalized time of 2. A looping clip without a count
// goes on until it is replaced or cancelled. Without a token of its own, the call uses the
// object's destroy token.
Task<> InGameUI::PlayAnimation(CutInType cutInType, OptionalToken cancellationToken, std::optional<int> loopCount) {
  // A copy, because the condition below reads it over later frames, and a new attach clears the
  // dictionary that the name comes from.
  const std::string clip = ClipOf(cutInType);
  cutInAnimation->Play(clip);
  const auto isOver = [&] {
    // A missing animator counts as over, so the wait ends instead of reading from it.
    if (!cutInAnimation || !cutInAnimation->IsPlaying(clip)) return true;
    return loopCount && cutInAnimation->NormalizedTime(clip) >= static_cast<float>(*loopCount);
  };
  co_await WaitUntil(isOver, cancellationToken.value_or(DestroyToken()));
}

// The name is taken by value, so the coroutine keeps its own for as long as it runs.
Task<> InGameUI::PlayHeaderAnimation(std::string animationName, OptionalToken cancellationToken) {
  co_await AnimationHelper::PlayAsync(headerAnimation, std::move(animationName),
                                      cancellationToken.value_or(DestroyToken()));
}

Task<> InGameUI::ShowHeader(OptionalToken cancellationToken) {
  return PlayHeaderAnimation(headerShowAnimationName, std::move(cancellationToken));
}

Task<> InGameUI::HideHeader(OptionalToken cancellationToken) {
  return PlayHeaderAnimation(headerHideAnimationName, std::move(cancellationToken));
}

Task<> InGameUI::WaitTouchOverlay(CancellationToken cancellationToken) {
  touchOverlay->Owner().SetActive(true);
  // Waits for one touch, after which the overlay is turned off again.
  co_await NextRaise(touchOverlay->OnTouchUpInside(), cancellationToken);
  touchOverlay->Owner().SetActive(false);
}

void InGameUI::DeactivateAnimations() const {
  // Hides the pictures below the animator, while the animator's own object stays active.
  for (const auto& cutIn : cutInAnimation->Owner().Children()) cutIn->SetActive(false);
}

void InGameUI::HideNextStageButton() const {
  // The button may be absent, and then there is nothing to hide.
  if (nextStageButton) nextStageButton->Owner().SetActive(false);
}

void InGameUI::HideAllDialog() const {
  retireDialog->Hide();
  itemDetailDialog->Hide();
}

void InGameUI::UpdateReadouts(const GameContext& context) {
  UpdateMedalAmount(context);
  UpdateShotCount(context);
  UpdateTimer(context);
  UpdateStageCount(context);
}

void InGameUI::UpdateShotCount(const GameContext& context) {
  const auto cannon = context.GetState<CannonState>();
  // The count below is kept up to date even while the counter is hidden.
  shotCounter->SetActive(!cannon->IsUnlimited());
  const int count = static_cast<int>(cannon->StandByShotIds().size());
  // The exchange stores the new count and returns the old one, so the label is written only on a
  // change. The other readouts work the same way.
  if (std::exchange(_shotCountCache, count) != count) shotCountText->SetText(FormatShotCount(count));
}

void InGameUI::UpdateStageCount(const GameContext& context) {
  const auto stage = context.GetState<StageState>();
  // Without a stage the number falls back to 0.
  const int number = stage ? stage->StageNumber() : 0;
  if (std::exchange(_stageCountCache, number) != number) stageCountText->SetText(FormatNumber(number));
}

void InGameUI::UpdateMedalAmount(const GameContext& context) {
  const auto stage = context.GetState<StageState>();
  if (!stage) return;
  // The bonus is left out, as the bonus panels count it in themselves.
  const MedalAmount amount = stage->MedalAmountOnStart() + stage->AcquiredMedals();
  if (std::exchange(_medalAmountCache, amount) != amount) medalAmountText->SetText(amount.ToString());
}

void InGameUI::UpdateTimer(const GameContext& context) {
  const auto stage = context.GetState<StageState>();
  timer->SetActive(stage->HasTimeLimit());
  // The clock runs on after a clear.
  const bool isPlaying = context.GetState<InGameState>()->IsPlaying();
  // The alert's pictures, drawn ahead on disk, are made ready in memory a moment before it shows.
  const bool isAlertNear = isPlaying && stage->HasTimeLimit() && !stage->IsTimeUp() &&
                           stage->RemainSeconds() <= alertRemainSeconds + AlertLeadSeconds;
  // The flag limits both calls to the update on which the answer changes: `Prepare` on entering
  // the window, `Withdraw` on leaving it. If `alertRemainSeconds` is 10, the window opens with 12
  // seconds left and the alert shows at 10.
  if (!isAlertNear) {
    // A stage that ends before the alert shows leaves them unused.
    if (std::exchange(_isAlertPrepared, false)) Graphics::Withdraw(*timeUpAlert);
  } else if (!std::exchange(_isAlertPrepared, true)) {
    Graphics::Prepare(*timeUpAlert);
  }
  timeUpAlert->SetActive(isPlaying && !stage->IsTimeUp() && stage->RemainSeconds() <= alertRemainSeconds);
  // Rounded up, so that 0 shows only once no time is left: 0.2 seconds still reads as 1.
  const int seconds = SaturatingCast(std::ceil(stage->RemainSeconds()));
  if (std::exchange(_timerCache, seconds) != seconds) timerText->SetText(FormatClock(seconds));
}

// The reference points into the dictionary, so a caller that waits must copy the name.
const std::string& InGameUI::ClipOf(CutInType cutInType) const {
  const auto found = _animationNameDict.find(cutInType);
  if (found == _animationNameDict.end()) {
    // A kind without an entry fails here by its number, before `Play` is called with it.
    throw KeyNotFoundError(fmt::format("animationNames has no clip for cut-in {}.", static_cast<int>(cutInType)));
  }
  return found->second.name;
}

}  // namespace Kesto::Brackle
