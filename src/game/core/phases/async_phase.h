#pragma once

#include <functional>
#include <optional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/core/phases/phase.h"

// AddAsyncPhase(machine, WaitShotId, [this] { return WaitShotPhase(); }, AsyncPhase::OnLeaving::EndBody);
namespace Kesto::Brackle {

/// A phase that runs its body on every visit, and changes to the phase whose id the body gives. After an empty id or a
/// failure it stays current.
class AsyncPhase : public Phase, public std::enable_shared_from_this<AsyncPhase> {
 public:
  using Body = std::function<Task<PhaseId>()>;
  /// The token is cancelled when the phase is left.
  using CancellableBody = std::function<Task<PhaseId>(CancellationToken)>;

  /// What becomes of a body that is still waiting when something else changes the phase.
  enum class OnLeaving {
    /// It runs on, and the id that it gives is still applied.
    LetBodyRun,
    /// It ends as cancelled at once, with the waits that it made. What it started on a behaviour or on the context,
    /// such as an attach, a detach or an event, is theirs and still finishes.
    EndBody,
  };

  explicit AsyncPhase(Body fn, OnLeaving onLeaving = OnLeaving::LetBodyRun)
      : _fn(std::move(fn)), _onLeaving(onLeaving) {}
  explicit AsyncPhase(CancellableBody fn, OnLeaving onLeaving = OnLeaving::LetBodyRun)
      : _fnWithCancel(std::move(fn)), _onLeaving(onLeaving) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  Task<> Run(Lifetime visit, CancellationToken token);

  Body _fn;
  CancellableBody _fnWithCancel;
  std::optional<CancellationSource> _cancel;
  OnLeaving _onLeaving;
  std::optional<Lifetime> _visit;
};

inline namespace AsyncScenePhaseExtension {

/// `fn` is a `Body` or a `CancellableBody`.
template <class Fn>
void AddAsyncPhase(PhaseStateMachine& machine, const PhaseId& id, Fn fn,
                   AsyncPhase::OnLeaving onLeaving = AsyncPhase::OnLeaving::LetBodyRun) {
  machine.AddPhase(id, std::make_shared<AsyncPhase>(std::move(fn), onLeaving));
}

}  // namespace AsyncScenePhaseExtension
}  // namespace Kesto::Brackle
