#pragma once

#include <memory>

#include "foundation/core/fast_composite_disposable.h"
#include "game/core/context/game_context.h"
#include "game/core/phases/phase.h"

namespace Kesto::Brackle {

/// The one root phase of the game scene. It decides when a stage begins and ends; the rules within a stage are those
/// of the events and of the objects in the field.
///
///     Activate > PrepareStage > NextStagePage > StartAnimation > (Tutorial) > WaitShot > StageClear or GameOver
///
/// A clear, a game over and a retire lead back to PrepareStage. The back button and the final clear leave the scene.
/// A phase's body ends when its phase is left, so a retired stage has no effect on the next.
class InGame final : public Phase {
 public:
  static inline const PhaseId NextStagePageId{"NextStagePage"};
  static inline const PhaseId PrepareStagePhaseId{"PrepareStage"};
  static inline const PhaseId WaitShotId{"WaitShot"};
  static inline const PhaseId StartAnimationId{"StartAnimation"};
  static inline const PhaseId GameOverId{"GameOver"};
  static inline const PhaseId StageClearId{"StageClear"};
  static inline const PhaseId TutorialPhaseId{"Tutorial"};

  /// The context must outlive the phase.
  explicit InGame(Brackle::GameContext& gameContext);
  ~InGame() override;

  Brackle::GameContext& GameContext() const { return _context; }
  /// Throws before the phase is first entered.
  PhaseStateMachine& InGameStateMachine() const { return Require(_stateMachine); }

  int MaxStageNumber() const;
  bool IsFinalStage() const;
  bool IsTimeUp() const;
  bool IsClear() const;
  /// On a timed stage, when the time is up with enemies left; on any other, when the last shot has expired.
  bool IsGameOver() const;

  /// Until nothing is left that could still defeat an enemy: no shot in flight, no explosion and no burning target. It
  /// ends at once if the time is up.
  Task<> WaitShotsAndExplosionsExpire(Brackle::GameContext& context, CancellationToken cancellationToken) const;

  void OnEnter() override;
  void OnExit() override;
  void Dispose();

 private:
  void Initialize();

  Task<PhaseId> ActivatePhase();
  Task<PhaseId> PrepareStagePhase();
  Task<PhaseId> NextStagePagePhase(CancellationToken token);
  Task<PhaseId> StartAnimationPhase();
  Task<PhaseId> TutorialPhase();
  Task<PhaseId> WaitShotPhase();
  Task<PhaseId> StageClearPhase();
  Task<PhaseId> GameOverPhase();

  /// Readies the cannon, and waits until a shot has been fired or there is no more reason to.
  Task<> TakeTurn();
  /// Loads the boot scene, which shows the title in its first frame.
  Task<> ReturnToTitle();
  void OnRetire();

  std::unique_ptr<PhaseStateMachine> _stateMachine;
  Wexlor::FastCompositeDisposable _subscriptions;
  /// From a press of the start button to the next.
  std::shared_ptr<Wexlor::FastCompositeDisposable> _stageSubscriptions;
  CancellationSource _cancellation;
  bool _isInGameActivated = false;
  Brackle::GameContext& _context;
};

}  // namespace Kesto::Brackle
