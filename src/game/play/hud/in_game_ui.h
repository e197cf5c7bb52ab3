#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/ks_proto_button.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "foundation/core/fast_composite_disposable.h"
#include "game/core/store/stage/medal_amount.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

class DefeatEnemyBonusUI;
class ItemDetailDialog;
class ItemPouchUI;
class RemainShotBonusUI;
class RetireDialog;
class SlingStick;
class TimeFreezeCountUI;

/// The HUD of one stage: its readouts, the cut-ins that the phases play, and the widgets that are attached with it. It
/// only reads the states. A wait that is given no token ends as cancelled when the HUD is destroyed.
class InGameUI final : public InGameBehaviour, public IStageBehaviour {
 public:
  enum class CutInType : int32_t {
    StageStart,
    GameOver,
    StageClear,
    TutorialShow,
    Tutorial,
    TutorialHide,
    TimeUp,
    /// The clear of a timed stage.
    StageClearWithoutTap,
    Tap
  };

  /// Names the clip of a cut-in.
  struct CutInAnimation {
    static void Describe(TypeBuilder<CutInAnimation>& builder);

    CutInType type = CutInType::StageStart;
    std::string name;
  };

  using OptionalToken = std::optional<CancellationToken>;

  static void Describe(TypeBuilder<InGameUI>& type);

  Event<>& OnRetire() const;

  Task<> OnAttach(GameContext& context) override;
  Task<> OnActivate(GameContext& context) override;
  void OnUpdate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;

  /// The cut-in, and then the header's entrance.
  Task<> PlayStageStartAnimation();
  /// Has the pictures of that cut-in drawn ahead.
  void PrepareStageStartAnimation() const;
  Task<> PlayTutorialShowAnimation() { return PlayAnimation(CutInType::TutorialShow); }
  /// Ends a third of the way through the clip, which plays on until the next one starts.
  Task<> PlayTutorialAnimation();
  Task<> PlayTutorialHideAnimation() { return PlayAnimation(CutInType::TutorialHide); }
  /// These two end after the count-up of the bonus.
  Task<> PlayStageClearAnimation();
  Task<> PlayTimeUpAnimation();
  Task<> PlayGameOverAnimation() { return PlayAnimation(CutInType::GameOver); }

  /// Ends when the clip stops, or has played `loopCount` times. Fails with a `KeyNotFoundError` if none is named.
  Task<> PlayAnimation(CutInType cutInType, OptionalToken cancellationToken = {}, std::optional<int> loopCount = {});

  Task<> PlayHeaderAnimation(std::string animationName, OptionalToken cancellationToken = {});
  Task<> ShowHeader(OptionalToken cancellationToken = {});
  Task<> HideHeader(OptionalToken cancellationToken = {});

  /// Covers the screen until it is tapped. A cancelled wait leaves it covered.
  Task<> WaitTouchOverlay(CancellationToken cancellationToken);

  /// Hides the graphics of every cut-in.
  void DeactivateAnimations() const;
  void HideNextStageButton() const;
  void HideAllDialog() const;

  void UpdateShotCount(const GameContext& context);
  void UpdateStageCount(const GameContext& context);
  void UpdateMedalAmount(const GameContext& context);
  void UpdateTimer(const GameContext& context);

 private:
  void UpdateReadouts(const GameContext& context);
  const std::string& ClipOf(CutInType cutInType) const;
  void StartTapAnimation() { Forget(PlayAnimation(CutInType::Tap, std::nullopt, 1)); }

  Handle<SlingStick> slingStick;
  Handle<ItemPouchUI> itemPouchUI;
  Handle<SceneObject> shotCounter;
  Handle<Text> shotCountText;
  Handle<SceneObject> timer;
  Handle<Text> timerText;
  Handle<Text> medalAmountText;
  /// The children of its object are the cut-ins' graphics.
  Handle<ClipPlayer> cutInAnimation;
  /// May be left out.
  Handle<UI::KsProtoButton> nextStageButton;
  Handle<Text> stageCountText;
  Handle<UI::KsProtoTouchBehaviour> touchOverlay;
  Handle<RemainShotBonusUI> remainShotBonusUI;
  Handle<DefeatEnemyBonusUI> defeatEnemyBonusUIOnClear;
  Handle<DefeatEnemyBonusUI> defeatEnemyBonusUIOnTimeUp;
  Handle<TimeFreezeCountUI> timeFreezeCountUI;
  Handle<UI::KsProtoButton> retireButton;
  Handle<ItemDetailDialog> itemDetailDialog;
  Handle<RetireDialog> retireDialog;
  Handle<SceneObject> timeUpAlert;
  float alertRemainSeconds = 10;
  Handle<ClipPlayer> headerAnimation;
  std::string headerShowAnimationName = "ui_header_show";
  std::string headerHideAnimationName = "ui_header_hide";
  /// Of two for one type, the later counts.
  std::vector<CutInAnimation> animationNames;

  int _shotCountCache = 0;
  int _stageCountCache = 0;
  int _timerCache = 0;
  bool _isAlertPrepared = false;
  MedalAmount _medalAmountCache;
  std::map<CutInType, CutInAnimation> _animationNameDict;
  Wexlor::FastCompositeDisposable _subscriptions;
};

void Describe(TypeBuilder<InGameUI::CutInType>& type);

}  // namespace Kesto::Brackle
