/*
 * Takes behaviours from registration to removal with coroutines that run a step, queue the
 * behaviour for its notification and then poll its phase until that has been delivered. OnUpdate
 * empties the queues, and the phase changes made there let the coroutines go on. A running batch
 * holds the queues back through its counters, and callers then no longer wait for the later steps.
 */
#include "game/core/behaviours/game_behaviour_container.h"

#include "engine/core/pooled_list.h"
#include "engine/tasks/waits.h"

namespace Kesto::Brackle {

using enum GameBehaviourLifecyclePhase;

namespace {

// Takes the entry out before the caller notifies it, so a callback may add to the same queue. Null
// means the queue is empty and ends the callers' loops, so no null may be queued.
GameBehaviourContainer::BehaviourPtr Dequeue(std::deque<GameBehaviourContainer::BehaviourPtr>& queue) {
  if (queue.empty()) return nullptr;
  auto behaviour = std::move(queue.front());
  queue.pop_front();
  return behaviour;
}

}  // namespace

Task<> GameBehaviourContainer::Attach(GameContext& context, BehaviourPtr behaviour, AttachStep onAttach) {
  // The registry has already let go of a behaviour that is being detached and could accept it
  // again, hence the separate check. In either case onAttach is dropped, and reaching Deactivated
  // (6) also ends the wait, as it is past Activated (4).
  if (IsDetached(Require(behaviour)) || !_container.TryAdd(behaviour)) {
    co_await WaitUntil([&] { return IsActivated(behaviour->LifecyclePhase()); });
    co_return;
  }
  behaviour->SetWorkLifetime(_lifetime);
  co_await AttachBehaviour(context, behaviour, std::move(onAttach));
  co_await WaitWithoutBatchMode(ActivateBehaviour(context, behaviour));
}

Task<> GameBehaviourContainer::Detach(GameContext& context, BehaviourPtr behaviour) {
  // Only the call that removes the registration runs the deactivation; a later one waits for its
  // result. The id goes into _detaching before the first step, so that notifications already
  // queued are skipped.
  if (_container.TryRemove(Require(behaviour).Id())) {
    _detaching.insert(behaviour->Id());
    co_await DeactivateBehaviour(context, behaviour);
  } else {
    co_await WaitUntil([&] { return IsDeactivated(behaviour->LifecyclePhase()); });
  }
}

// A step that fails takes itself and the steps after it off the batch's counters, so that the batch still completes.

Task<> GameBehaviourContainer::AttachBehaviour(GameContext& context, BehaviourPtr behaviour, AttachStep onAttach) {
  Count({&BatchMode::StartAttach});
  try {
    if (behaviour->LifecyclePhase() == Standby) co_await onAttach(context, *behaviour);
  } catch (...) {
    Count({&BatchMode::FinishAttach, &BatchMode::FinishDidAttach, &BatchMode::FinishActivate,
           &BatchMode::FinishDidActivate});
    throw;
  }
  Count({&BatchMode::FinishAttach});
  co_await WaitWithoutBatchMode(WaitAndDidAttachBehaviour(behaviour));
}

Task<> GameBehaviourContainer::ActivateBehaviour(GameContext& context, BehaviourPtr behaviour) {
  // The batch's counters alone do not show that this behaviour has had its did-attach: the batch may have been
  // disposed.
  co_await WaitUntil(
      [&] { return (!_batchMode || _batchMode->CanStartActivate()) && behaviour->LifecyclePhase() >= Attached; });
  try {
    // The wait above also lets a detached behaviour through: Deactivated (6) is at least Attached
    // (2), but fails CanActivate. One that is still Attached while its detach is under way is
    // caught by IsDetached.
    if (CanActivate(behaviour->LifecyclePhase()) && !IsDetached(*behaviour)) co_await behaviour->OnActivate(context);
  } catch (...) {
    Count({&BatchMode::FinishActivate, &BatchMode::FinishDidActivate});
    throw;
  }
  // Counted even if the step was skipped, or the batch would wait for it forever.
  Count({&BatchMode::FinishActivate});
  co_await WaitWithoutBatchMode(WaitAndDidActivateBehaviour(behaviour));
}

Task<> GameBehaviourContainer::DeactivateBehaviour(GameContext& context, BehaviourPtr behaviour) {
  Count({&BatchMode::StartDeactivate});
  try {
    // A behaviour detached before it was activated skips this step but is still queued for its
    // did-deactivate.
    if (behaviour->LifecyclePhase() == Activated) co_await behaviour->OnDeactivate(context);
  } catch (...) {
    Count({&BatchMode::FinishDeactivate, &BatchMode::FinishDidDeactivate});
    throw;
  }
  Count({&BatchMode::FinishDeactivate});
  co_await WaitWithoutBatchMode(WaitAndDidDeactivateBehaviour(behaviour));
}

Task<> GameBehaviourContainer::WaitAndDidAttachBehaviour(BehaviourPtr behaviour) {
  _didAttachQueue.push_back(behaviour);
  // If a detach overtakes the attach, OnDidAttach is skipped and the phase goes from Attaching (1)
  // to Deactivated (6), which ends this wait too.
  co_await WaitUntil([&] { return behaviour->LifecyclePhase() >= Attached; });
  Count({&BatchMode::FinishDidAttach});
}

Task<> GameBehaviourContainer::WaitAndDidActivateBehaviour(BehaviourPtr behaviour) {
  _didActivateQueue.push_back(behaviour);
  co_await WaitUntil([&] { return IsActivated(behaviour->LifecyclePhase()); });
  Count({&BatchMode::FinishDidActivate});
}

Task<> GameBehaviourContainer::WaitAndDidDeactivateBehaviour(BehaviourPtr behaviour) {
  _didDeactivateQueue.push_back(behaviour);
  co_await WaitUntil([&] { return IsDeactivated(behaviour->LifecyclePhase()); });
  Count({&BatchMode::FinishDidDeactivate});
}

// Looks for a batch at the time of the call: with one, the task goes on unawaited and the caller
// gets a finished task.
Task<> GameBehaviourContainer::WaitWithoutBatchMode(Task<> task) const {
  if (!_batchMode) return task;
  Forget(task);
  return {};
}

void GameBehaviourContainer::Count(std::initializer_list<void (BatchMode::*)()> steps) const {
  if (!_batchMode) return;
  for (const auto step : steps) (*_batchMode.*step)();
}

bool GameBehaviourContainer::IsDetached(const IGameBehaviour& behaviour) const {
  // The set covers the time until OnDidDeactivate, and the phase covers the time after it.
  return behaviour.LifecyclePhase() == Deactivated || _detaching.contains(behaviour.Id());
}

void GameBehaviourContainer::OnUpdate(GameContext& context) {
  const Lifetime::Scope scope(_lifetime);
  // The pass comes before the notifications, so a behaviour activated in this update gets its
  // first OnUpdate in the next one.
  RunPass(context, &IFrameCycle::OnUpdate);
  DetachDestroyed(context);
  if (!_batchMode || _batchMode->IsBatchingFinished()) DidAttachAndDidDeactivate(context);
  // Stricter than the gate above: within a batch, no did-activate is delivered until the counted
  // activate steps have ended.
  if (!_batchMode || _batchMode->CanStartDidActivate()) DidActivate(context);
}

void GameBehaviourContainer::RunPass(GameContext& context, void (IFrameCycle::*pass)(GameContext&)) {
  const Lifetime::Scope scope(_lifetime);
  // A copy, because a callback may attach or detach and so change the registrations during the
  // walk. The shared pointers also keep the behaviours alive until the pass ends.
  PooledList<BehaviourPtr> behaviours;
  for (const auto& registration : _container.Registrations()) {
    const BehaviourPtr& behaviour = registration.Content;
    if (behaviour->InFrameCycle() && !behaviour->IsDestroyed()) behaviours.push_back(behaviour);
  }
  for (const BehaviourPtr& behaviour : behaviours) (*behaviour.*pass)(context);
}

void GameBehaviourContainer::DetachDestroyed(GameContext& context) {
  // Collected first, since Detach removes from the registrations being walked.
  std::vector<BehaviourPtr> destroyed;
  for (const auto& registration : _container.Registrations()) {
    if (registration.Content->IsDestroyed()) destroyed.push_back(registration.Content);
  }
  for (const BehaviourPtr& behaviour : destroyed) Forget(Detach(context, behaviour));
}

void GameBehaviourContainer::DidAttachAndDidDeactivate(GameContext& context) {
  while (const auto behaviour = Dequeue(_didDeactivateQueue)) {
    behaviour->OnDidDeactivate(context);
    // Erased only after the call, which sets Deactivated in the base class; the other order would
    // leave a gap in which IsDetached is false.
    _detaching.erase(behaviour->Id());
  }
  while (const auto behaviour = Dequeue(_didAttachQueue)) {
    if (!IsDetached(*behaviour)) behaviour->OnDidAttach(context, true);
  }
}

void GameBehaviourContainer::DidActivate(GameContext& context) {
  while (const auto behaviour = Dequeue(_didActivateQueue)) {
    if (!IsDetached(*behaviour)) behaviour->OnDidActivate(context);
  }
}

}  // namespace Kesto::Brackle
