#pragma once

#include <memory>

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "engine/tasks/task.h"

// BatchModeController batch = context.BatchMode();
// co_await context.AttachAsync(page);  // only as far as its attach step
// co_await batch.Activate();
namespace Kesto::Brackle {

class GameBehaviourContainer;

/// Counts the steps that the behaviours of a batch have yet to take. A step that began before the batch and ends in it
/// takes its counter below 0. Hold it in a `std::shared_ptr`.
class BatchMode final : public IDisposable, public std::enable_shared_from_this<BatchMode> {
 public:
  int AttachRemainCount() const { return _remaining.attach; }
  int DidAttachRemainCount() const { return _remaining.didAttach; }
  int ActivateRemainCount() const { return _remaining.activate; }
  int DidActivateRemainCount() const { return _remaining.didActivate; }
  int DeactivateRemainCount() const { return _remaining.deactivate; }
  int DidDeactivateRemainCount() const { return _remaining.didDeactivate; }
  bool IsBatchingFinished() const { return _isBatchingFinished; }

  bool CanStartActivate() const {
    return _isBatchingFinished && _remaining.didAttach <= 0 && _remaining.didDeactivate <= 0;
  }
  bool CanStartDidActivate() const { return _isBatchingFinished && _remaining.activate <= 0; }

  void StartAttach();
  void FinishAttach() { --_remaining.attach; }
  void FinishDidAttach() { --_remaining.didAttach; }
  void FinishActivate() { --_remaining.activate; }
  void FinishDidActivate() { --_remaining.didActivate; }
  void StartDeactivate();
  void FinishDeactivate() { --_remaining.deactivate; }
  void FinishDidDeactivate() { --_remaining.didDeactivate; }
  void FinishBatching() { _isBatchingFinished = true; }

  /// Until batching is finished, and then until nothing remains.
  Task<> Wait();
  Task<> WaitAttachingAndDeactivating();
  Task<> WaitDidAttachAndDidDeactivate();

  /// Leaves nothing to wait for.
  void Dispose() override;

 private:
  struct Counters {
    int attach = 0;
    int didAttach = 0;
    int activate = 0;
    int didActivate = 0;
    int deactivate = 0;
    int didDeactivate = 0;
  };

  Counters _remaining;
  bool _isBatchingFinished = false;
};

/// Runs a batch on a container, in place of any other, until it is disposed or goes out of scope. It may outlive the
/// container.
class [[nodiscard]] BatchModeController final : public IDisposable {
 public:
  explicit BatchModeController(const std::shared_ptr<GameBehaviourContainer>& container);
  BatchModeController(BatchModeController&&) = default;
  ~BatchModeController() override { Dispose(); }

  /// Lets the held notifications through, and ends when the whole batch is activated.
  Task<> Activate() const;

  /// What is still under way goes on without a batch.
  void Dispose() override;

 private:
  std::weak_ptr<GameBehaviourContainer> _container;
};

}  // namespace Kesto::Brackle
