#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

#include "game/core/behaviours/attacher.h"
#include "game/core/behaviours/batch_mode.h"
#include "game/core/registry/game_container.h"

namespace Kesto::Brackle {

/// Registers a context's behaviours, takes them through their lifecycle and runs their frame passes. The three
/// did-notifications are queued and delivered at the end of the update pass, never inside the call that attaches or
/// detaches. Hold it in a `std::shared_ptr`.
///
/// A behaviour that is detached before it is activated gets no further did-attach or did-activate. One whose object is
/// destroyed while it is registered gets no more passes, and is detached by the next update pass.
class GameBehaviourContainer final : public IFrameCycle, public std::enable_shared_from_this<GameBehaviourContainer> {
 public:
  using BatchMode = Brackle::BatchMode;
  using BatchModeController = Brackle::BatchModeController;
  using BehaviourPtr = std::shared_ptr<IGameBehaviour>;

  /// Attaches and detaches belong to this lifetime, not to their callers'. It must end before the context is freed.
  explicit GameBehaviourContainer(Lifetime lifetime) : _lifetime(std::move(lifetime)) {}

  Lifetime WorkLifetime() const { return _lifetime; }

  Task<> Attach(GameContext& context, BehaviourPtr behaviour, AttachStep onAttach);
  Task<> Detach(GameContext& context, BehaviourPtr behaviour);

  /// The first that has not been destroyed.
  template <class TBehaviour>
  Handle<TBehaviour> TryGet() const {
    const Handle<TBehaviour> first = _container.TryGet<TBehaviour>();
    if (first || !first.IsSet()) return first;
    const auto living = GetMulti<TBehaviour>();
    return living.empty() ? nullptr : living.front();
  }

  template <class TBehaviour>
  Handle<TBehaviour> TryGet(GameBehaviourId id) const {
    return _container.TryGet<TBehaviour>(id);
  }

  template <class TBehaviour>
  std::vector<Handle<TBehaviour>> GetMulti() const {
    auto behaviours = _container.GetMulti<TBehaviour, Handle<TBehaviour>>();
    std::erase_if(behaviours, [](const Handle<TBehaviour>& behaviour) { return !behaviour; });
    return behaviours;
  }

  BatchModeController StartBatchMode() { return BatchModeController(shared_from_this()); }

  // Each pass goes to the behaviours that are activated when it starts. An error ends the pass.

  void OnInput(GameContext& context) override { RunPass(context, &IFrameCycle::OnInput); }
  void OnUpdate(GameContext& context) override;
  void OnRender(GameContext& context) override { RunPass(context, &IFrameCycle::OnRender); }
  void OnPhysicsStep(GameContext& context) override { RunPass(context, &IFrameCycle::OnPhysicsStep); }

  /// Leaves the queued notifications and a running batch as they are.
  void Clear() { _container.Clear(); }

 private:
  friend class Brackle::BatchModeController;

  Task<> AttachBehaviour(GameContext& context, BehaviourPtr behaviour, AttachStep onAttach);
  Task<> ActivateBehaviour(GameContext& context, BehaviourPtr behaviour);
  Task<> DeactivateBehaviour(GameContext& context, BehaviourPtr behaviour);
  Task<> WaitAndDidAttachBehaviour(BehaviourPtr behaviour);
  Task<> WaitAndDidActivateBehaviour(BehaviourPtr behaviour);
  Task<> WaitAndDidDeactivateBehaviour(BehaviourPtr behaviour);
  Task<> WaitWithoutBatchMode(Task<> task) const;

  /// Counts these steps in the batch that is running now, if any.
  void Count(std::initializer_list<void (BatchMode::*)()> steps) const;
  bool IsDetached(const IGameBehaviour& behaviour) const;

  void RunPass(GameContext& context, void (IFrameCycle::*pass)(GameContext&));
  void DetachDestroyed(GameContext& context);
  void DidAttachAndDidDeactivate(GameContext& context);
  void DidActivate(GameContext& context);

  GameContainer<GameBehaviourId, IGameBehaviour> _container;
  std::shared_ptr<BatchMode> _batchMode;
  std::deque<BehaviourPtr> _didAttachQueue;
  std::deque<BehaviourPtr> _didDeactivateQueue;
  std::deque<BehaviourPtr> _didActivateQueue;
  /// From the start of a detach to its did-deactivate.
  std::unordered_set<GameBehaviourId> _detaching;
  Lifetime _lifetime;
};

}  // namespace Kesto::Brackle
