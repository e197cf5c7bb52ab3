#include "game/core/phases/async_phase.h"

#include "app/async/ks_async.h"

namespace Kesto::Brackle {

void AsyncPhase::OnEnter() {
  Phase::OnEnter();
  const Lifetime world = Machine().WorkLifetime();
  const Lifetime::Scope scope(world);
  _cancel.emplace();
  if (_onLeaving == OnLeaving::EndBody) _visit = world.CreateChild();
  Core::KsAsync::StartAsync(Run(_visit.value_or(world), _cancel->Token()));
}

void AsyncPhase::OnExit() {
  Phase::OnExit();
  const auto cancel = std::exchange(_cancel, std::nullopt);
  // The body ends first, so that a wait which the token ends at once cannot set it going again.
  if (const auto visit = std::exchange(_visit, std::nullopt)) visit->End();
  if (cancel) cancel->Cancel();
}

Task<> AsyncPhase::Run(Lifetime visit, CancellationToken token) {
  const auto startBody = [&] {
    const Lifetime::Scope scope(visit);
    return _fn ? _fn() : _fnWithCancel(token);
  };
  const PhaseId next = co_await startBody();
  if (!next.IsEmpty() && !visit.HasEnded()) ChangePhase(next);
}

}  // namespace Kesto::Brackle
