#include "game/play/flow/in_game.h"

#include <algorithm>
#include <limits>

#include "app/boot_scene/ks_boot_scene.h"
#include "app/ui/ks_ui_system.h"
#include "app/util/ks_scene_object_util.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/when.h"
#include "engine/ui/canvas.h"
#include "framework/events/qn_event_helper.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/stage_config.h"
#include "game/core/phases/async_phase.h"
#include "game/core/startup/app_def.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/targets/damage_target_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/flow/prepare_stage_event.h"
#include "game/play/flow/progress_events.h"
#include "game/play/flow/stage_end_event.h"
#include "game/play/flow/stage_start_events.h"
#include "game/play/hud/in_game_ui.h"
#include "game/play/hud/next_stage_ui.h"
#include "game/play/shots/explosion.h"
#include "game/play/sling/cannon_events.h"
#include "game/play/sling/sling_stick.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {

using Quarn::Core::QnEventHelper::QnSubscribe;

namespace {

/// Until the pictures asked for ahead are made, or for a moment at most, after which they are drawn where they are
/// needed.
Task<> WaitForPreparedPictures() {
  constexpr int LongestWaitMilliseconds = 500;
  if (Graphics::IsPreparing()) co_await WhenAny(WaitWhile(Graphics::IsPreparing), Delay(LongestWaitMilliseconds));
}

/// What an item puts on a shot, and the bombs that bombify makes, come from templates when the item is used. They are
/// drawn ahead for later once the stage runs, so that their first showing reads their pictures instead of drawing them.
void PrepareItemEffects(const InGameResourceConfig& resources) {
  const auto prepare = [](const auto& effect) {
    if (effect) Graphics::Prepare(effect.Root(), PrepareFor::Later);
  };
  prepare(resources.PowerUpEffect());
  prepare(resources.Electrification());
  prepare(resources.BounceBallEffect());
  prepare(resources.BounceBombEffect());
  prepare(resources.BurningEffect());
  prepare(resources.Bomb());
  prepare(resources.EnhancedBomb());
}

}  // namespace

InGame::InGame(Brackle::GameContext& gameContext)
    : _stageSubscriptions(std::make_shared<Wexlor::FastCompositeDisposable>()), _context(gameContext) {
  _subscriptions.Add(Quarn::Core::QnDisposable::Create([cancellation = _cancellation] { cancellation.Cancel(); }));
}

InGame::~InGame() {
  // Both hold on to this object.
  _stateMachine = nullptr;
  _stageSubscriptions->Dispose();
}

int InGame::MaxStageNumber() const { return _context.GetConfig<StageConfig>()->MaxStageNumber(); }
bool InGame::IsFinalStage() const { return _context.GetState<InGameState>()->StageNumber() >= MaxStageNumber(); }
bool InGame::IsTimeUp() const { return _context.GetState<StageState>()->IsTimeUp(); }
bool InGame::IsClear() const { return _context.GetState<FieldState>()->AreAllEnemiesDefeated(); }

bool InGame::IsGameOver() const {
  if (_context.GetState<StageState>()->HasTimeLimit()) return IsTimeUp() && !IsClear();
  return _context.GetState<CannonState>()->IsEmpty() && _context.GetState<FieldState>()->AreAllShotsExpired();
}

Task<> InGame::WaitShotsAndExplosionsExpire(Brackle::GameContext& context, CancellationToken cancellationToken) const {
  if (IsTimeUp()) return {};
  const auto hasDiedDown = [&context, targets = context.GetStates<IDamageTargetState>()] {
    const auto isBurningDown = [](const auto& target) { return !target->Hp().IsDefeated() && target->IsBurning(); };
    return std::ranges::none_of(targets, isBurningDown) && context.GetState<FieldState>()->AreAllShotsExpired() &&
           !context.TryGetBehaviour<Explosion>();
  };
  return WaitUntil(hasDiedDown, std::move(cancellationToken));
}

void InGame::OnEnter() {
  Phase::OnEnter();
  Initialize();
}

void InGame::OnExit() {
  Phase::OnExit();
  _stateMachine->Dispose();
  Dispose();
}

void InGame::Dispose() {
  _context.ClearContainer();
  _subscriptions.Dispose();
}

void InGame::Initialize() {
  _isInGameActivated = false;
  _stateMachine = std::make_unique<PhaseStateMachine>(_context.WorkLifetime());
  const auto add = [this](const PhaseId& id, auto body) {
    AddAsyncPhase(*_stateMachine, id, body, AsyncPhase::OnLeaving::EndBody);
  };
  add(PhaseId::Activate, [this] { return ActivatePhase(); });
  add(NextStagePageId, [this](CancellationToken token) { return NextStagePagePhase(std::move(token)); });
  add(PrepareStagePhaseId, [this] { return PrepareStagePhase(); });
  add(StartAnimationId, [this] { return StartAnimationPhase(); });
  add(WaitShotId, [this] { return WaitShotPhase(); });
  add(GameOverId, [this] { return GameOverPhase(); });
  add(StageClearId, [this] { return StageClearPhase(); });
  add(TutorialPhaseId, [this] { return TutorialPhase(); });
  _stateMachine->ChangePhase(PhaseId::Activate);
}

Task<PhaseId> InGame::ActivatePhase() {
  if (!_isInGameActivated) {
    co_await _context.DispatchAsync(InGameStartEvent::Create());
    _isInGameActivated = true;
  }
  co_return PrepareStagePhaseId;
}

Task<PhaseId> InGame::PrepareStagePhase() {
  const BatchModeController batch = _context.BatchMode();
  co_await _context.DispatchAsync(PrepareStageEvent::Create());
  const auto& pageTemplate = _context.GetConfig<InGameResourceConfig>()->nextStageUITemplate;
  co_await _context.AttachAsync(ResourceHelper::Instantiate<NextStageUI>(pageTemplate, _context.Canvas()));
  // The page comes in once its pictures have been drawn, while what it is to cover stays on the screen.
  PrepareGraphics(_context.GetBehaviour<NextStageUI>()->Owner());
  co_await WaitForPreparedPictures();
  co_await batch.Activate();
  co_return NextStagePageId;
}

Task<PhaseId> InGame::NextStagePagePhase(CancellationToken token) {
  const Handle<NextStageUI> page = _context.GetBehaviour<NextStageUI>();
  // While the page waits, the pictures of the stage behind it are drawn.
  const Handle<SceneObject> stage = &_context.World()->GetComponentInChildren<Stage>(Search::IncludeInactive)->Owner();
  PrepareGraphics(*stage);
  bool shouldStart = false;
  bool shouldReturn = false;
  const Subscription back = page->OnTouchBackButton().Subscribe([&shouldReturn] { shouldReturn = true; });
  const Subscription start = page->OnTouchStartButton().Subscribe([&shouldStart] { shouldStart = true; });
  co_await WaitUntil([&] { return shouldStart || shouldReturn; }, token);
  if (shouldReturn) {
    if (stage) Graphics::Withdraw(*stage);
    co_await ReturnToTitle();
    co_return PhaseId::Empty;
  }

  {
    const BatchModeController batch = _context.BatchMode();
    _stageSubscriptions->Clear();
    co_await _context.DispatchAsync(StageStartEvent::Create(_stageSubscriptions));
    // The HUD comes in as the page goes, and its cut-in plays straight after, once their pictures have been drawn.
    const Handle<InGameUI> hud = _context.GetBehaviour<InGameUI>();
    PrepareGraphics(hud->Owner());
    hud->PrepareStageStartAnimation();
    co_await WaitForPreparedPictures();
    // The page is still drawn in the frame in which the HUD appears, and must cover it.
    page->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    co_await page->DetachAsync();
    co_await batch.Activate();
  }
  _stageSubscriptions->Add(QnSubscribe(_context.GetBehaviour<InGameUI>()->OnRetire(), [this] { OnRetire(); }));
  PrepareItemEffects(*_context.GetConfig<InGameResourceConfig>());
  co_return StartAnimationId;
}

Task<PhaseId> InGame::StartAnimationPhase() {
  const Handle<InGameUI> hud = _context.GetBehaviour<InGameUI>();
  hud->DeactivateAnimations();
  co_await hud->PlayStageStartAnimation();
  co_return _context.GetState<InGameState>()->StageNumber() == 1 ? TutorialPhaseId : WaitShotId;
}

Task<PhaseId> InGame::TutorialPhase() {
  const Handle<InGameUI> hud = _context.GetBehaviour<InGameUI>();
  co_await hud->PlayTutorialShowAnimation();
  co_await hud->PlayTutorialAnimation();
  co_await hud->WaitTouchOverlay(_cancellation.Token());
  co_await hud->PlayTutorialHideAnimation();
  co_return WaitShotId;
}

Task<PhaseId> InGame::WaitShotPhase() {
  if (!_context.GetState<StageState>()->IsTimerStarted()) _context.Dispatch(TimerStartEvent::Create());
  const auto cannon = _context.GetState<CannonState>();
  const auto isDecided = [this] { return IsClear() || IsTimeUp(); };
  while (!cannon->IsEmpty() && !isDecided()) co_await TakeTurn();

  // Whichever wait is left over ends with the phase.
  const Task<> diedDown = WaitShotsAndExplosionsExpire(_context, {});
  co_await WhenAny(diedDown, WaitUntil(isDecided));
  // A timed stage whose magazine has run dry has only its clock left to wait for.
  if (!IsClear() && !IsGameOver()) co_await WaitUntil([this] { return IsClear() || IsGameOver(); });

  _context.GetBehaviour<InGameUI>()->HideAllDialog();
  co_return IsClear() ? StageClearId : GameOverId;
}

Task<> InGame::TakeTurn() {
  _context.Dispatch(ReadyShotEvent::Create());

  // The aiming turn is the sling's own work, and would outlive a retire if it were not cancelled.
  const CancellationSource turn;
  const ScopeExit endTurn([&turn] { turn.Cancel(); });
  const auto cannon = _context.GetState<CannonState>();
  const Task<> noMoreShots =
      WaitUntil([this, cannon] { return cannon->IsEmpty() || IsClear() || IsTimeUp(); }, turn.Token());
  const Task<> shot = _context.GetBehaviour<SlingStick>()->WaitShot(_context, turn.Token());
  co_await WhenAny(noMoreShots, shot);
}

Task<PhaseId> InGame::StageClearPhase() {
  const Handle<InGameUI> hud = _context.GetBehaviour<InGameUI>();
  if (IsFinalStage()) {
    // The cut-in starts first, because this stage's end sets the progress back to the first stage.
    const Task<> cutIn = hud->PlayStageClearAnimation();
    co_await WhenAll(cutIn, _context.DispatchAsync(StageEndEvent::Create(StageEndType::Clear)));
    co_await hud->WaitTouchOverlay(_cancellation.Token());
    co_await _context.DispatchAsync(ClearStorageEvent::Create());
    co_await ReturnToTitle();
    co_return PhaseId::Empty;
  }

  const Task<> end = _context.DispatchAsync(StageEndEvent::Create(StageEndType::Clear));
  co_await WhenAll(end, hud->PlayStageClearAnimation());
  co_await hud->WaitTouchOverlay(_cancellation.Token());
  co_return PrepareStagePhaseId;
}

Task<PhaseId> InGame::GameOverPhase() {
  const Handle<InGameUI> hud = _context.GetBehaviour<InGameUI>();
  const bool isTimeUp = IsTimeUp();
  const Task<> end =
      _context.DispatchAsync(StageEndEvent::Create(isTimeUp ? StageEndType::TimeUp : StageEndType::Failure));
  const Task<> cutIn = isTimeUp ? hud->PlayTimeUpAnimation() : hud->PlayGameOverAnimation();
  co_await WhenAll(end, cutIn);
  co_await hud->WaitTouchOverlay(_cancellation.Token());
  co_return PrepareStagePhaseId;
}

Task<> InGame::ReturnToTitle() {
  // The title's pictures are made while this screen stays up, and are ready for the title when it comes.
  const Handle<Template> boot = Scenes::TemplateOf(AppDef::Scene::Boot);
  const Handle<Core::KsBootScene> scene =
      boot ? boot->Root().GetComponentInChildren<Core::KsBootScene>(Search::IncludeInactive) : nullptr;
  if (const auto* title = scene ? &scene->TitleScreenTemplate() : nullptr; title && *title) {
    const auto release = DisposeOnExit(Require(UI::KsUI::TouchGuard()).Guard());
    const Handle<SceneObject> ahead = &Core::KsSceneObjectUtil::Instantiate(
        title->Root(), ResourceHelper::Parent(_context.Canvas()).transform, false);
    Graphics::Prepare(*ahead);
    co_await WaitForPreparedPictures();
    if (ahead) Destroy(*ahead);
  }
  Scenes::Load(AppDef::Scene::Boot);
}

void InGame::OnRetire() {
  // An attempt ends once.
  if (!_context.GetState<InGameState>()->IsPlaying()) return;
  _context.Dispatch(StageEndEvent::Create(StageEndType::Retire));
  _stateMachine->ChangePhase(PrepareStagePhaseId);
}

}  // namespace Kesto::Brackle
