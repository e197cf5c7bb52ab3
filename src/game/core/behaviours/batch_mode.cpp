/*
 * Keeps count of a batch's unfinished lifecycle steps and ties one batch to a container. The
 * container raises and lowers the counters, while the waits here poll them. Activate marks
 * batching as finished, which opens the container's gates for the held notifications, and then
 * waits for the counters to run out.
 */
#include "game/core/behaviours/batch_mode.h"

#include "engine/tasks/waits.h"
#include "game/core/behaviours/game_behaviour_container.h"

namespace Kesto::Brackle {

// One attach owes all four steps from the start, so the batch cannot look complete between two of
// them.
void BatchMode::StartAttach() {
  ++_remaining.attach;
  ++_remaining.didAttach;
  ++_remaining.activate;
  ++_remaining.didActivate;
}

void BatchMode::StartDeactivate() {
  ++_remaining.deactivate;
  ++_remaining.didDeactivate;
}

Task<> BatchMode::Wait() {
  // The counters of a batch start at 0, so without this wait it would end before Activate is
  // called.
  co_await WaitUntil([this] { return _isBatchingFinished; });
  co_await WaitUntil([this] {
    return _remaining.attach <= 0 && _remaining.deactivate <= 0 && _remaining.activate <= 0 &&
           _remaining.didAttach <= 0 && _remaining.didDeactivate <= 0 && _remaining.didActivate <= 0;
  });
}

Task<> BatchMode::WaitAttachingAndDeactivating() {
  co_await WaitUntil([this] { return _remaining.attach <= 0 && _remaining.deactivate <= 0; });
}

Task<> BatchMode::WaitDidAttachAndDidDeactivate() {
  co_await WaitUntil([this] { return _remaining.didAttach <= 0 && _remaining.didDeactivate <= 0; });
}

void BatchMode::Dispose() {
  _remaining = {};
  _isBatchingFinished = true;
}

BatchModeController::BatchModeController(const std::shared_ptr<GameBehaviourContainer>& container)
    : _container(container) {
  // Whoever awaits a batch that is replaced would otherwise wait for counters that nothing lowers any more.
  if (const auto replaced = std::exchange(Require(container)._batchMode, std::make_shared<BatchMode>()))
    replaced->Dispose();
}

Task<> BatchModeController::Activate() const {
  const auto container = _container.lock();
  if (!container || !container->_batchMode) return {};
  container->_batchMode->FinishBatching();
  const Lifetime::Scope scope(container->WorkLifetime());
  return container->_batchMode->Wait();
}

void BatchModeController::Dispose() {
  // Emptying the pointer makes a second call, such as the destructor's, do nothing.
  const auto container = std::exchange(_container, {}).lock();
  if (container && container->_batchMode) std::exchange(container->_batchMode, nullptr)->Dispose();
}

}  // namespace Kesto::Brackle
