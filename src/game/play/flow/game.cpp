/*
 * Ties the game's lifetime to a scene component: the boot runs as a coroutine, and a flag set at
 * its end opens the frame and physics callbacks.
 */
#include "game/play/flow/game.h"

#include "app/async/ks_async.h"
#include "app/boot/ks_boot.h"
#include "game/play/flow/in_game.h"

namespace Kesto::Brackle {

void Game::Describe(TypeBuilder<Game>& type) { type.Base<Component>().Field("hierarchy", &Game::hierarchy); }

void Game::OnFirstFrame() { Core::KsAsync::StartAsync(Initialize()); }

Task<> Game::Initialize() {
  co_await Core::KsBoot::LaunchAsync();
  // The component may have been destroyed during the boot; going on would build a game that
  // `OnDestroyed` no longer takes down.
  DestroyToken().ThrowIfCancellationRequested();
  _context = std::make_unique<GameContext>(hierarchy);
  _stateMachine = std::make_unique<PhaseStateMachine>();
  _inGame = std::make_shared<InGame>(*_context);
  _stateMachine->AddPhase(InGamePhaseId, _inGame);
  _stateMachine->ChangePhase(InGamePhaseId);
  _isInitialized = true;
}

void Game::OnFrame() {
  if (!_isInitialized) return;
  // Input is taken first, so the phases and updates of the same frame can act on it.
  _context->OnInput();
  _stateMachine->Update();
  _context->OnUpdate();
  _context->OnRender();
}

void Game::OnPhysicsStep() {
  if (_isInitialized) _context->OnPhysicsStep();
}

void Game::OnDestroyed() {
  _isInitialized = false;
  // The work ends while all that its clean-up uses is there, and the context goes last.
  if (_context) _context->WorkLifetime().End();
  _stateMachine = nullptr;
  _inGame = nullptr;
  _context = nullptr;
}

}  // namespace Kesto::Brackle
