#pragma once

#include <memory>

#include "game/core/context/game_context.h"
#include "game/core/phases/phase.h"

namespace Kesto::Brackle {

class InGame;

/// The root of the game scene. Once the application has booted it builds the context, enters play, and from then on
/// drives the context's passes. Until then its frames do nothing.
class Game final : public Component {
 public:
  static inline const PhaseId InGamePhaseId{"InGame"};

  static void Describe(TypeBuilder<Game>& type);

  // These are null until the boot has completed.
  GameContext* Context() const { return _context.get(); }
  PhaseStateMachine* GameStateMachine() const { return _stateMachine.get(); }
  InGame* InGamePhase() const { return _inGame.get(); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

  Task<> Initialize();

  Handle<GameHierarchyRoot> hierarchy;
  bool _isInitialized = false;
  std::unique_ptr<GameContext> _context;
  std::unique_ptr<PhaseStateMachine> _stateMachine;
  std::shared_ptr<InGame> _inGame;
};

}  // namespace Kesto::Brackle
