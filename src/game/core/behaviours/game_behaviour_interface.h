#pragma once

#include "engine/core/guid.h"
#include "engine/core/type_builder.h"
#include "engine/tasks/task.h"
#include "game/core/behaviours/game_behaviour_lifecycle_phase.h"
#include "game/core/registry/entity.h"

namespace Kesto::Brackle {

class GameContext;

/// Drawn anew for every behaviour.
struct GameBehaviourId {
  Guid Id;

  static GameBehaviourId Create() { return {Guid::New()}; }
  bool operator==(const GameBehaviourId&) const = default;
};

/// The passes that an activated behaviour takes part in: input, update and render once a frame, and the physics step
/// once a step.
class IFrameCycle {
 public:
  virtual ~IFrameCycle() = default;
  virtual void OnInput(GameContext& context) = 0;
  virtual void OnUpdate(GameContext& context) = 0;
  virtual void OnRender(GameContext& context) = 0;
  virtual void OnPhysicsStep(GameContext& context) = 0;
};

/// An attach step that takes these setup values. It stores them and calls the plain `OnAttach`.
template <class... Params>
class IAttachable {
 public:
  virtual ~IAttachable() = default;
  virtual Task<> OnAttach(GameContext& context, Params... params) = 0;
};

/// A behaviour as its container sees it. An interface that extends this one inherits it virtually.
class IGameBehaviour : public IFrameCycle, public IAttachable<>, public IEntity<GameBehaviourId> {
 public:
  static void Describe(TypeBuilder<IGameBehaviour>& type) {
    type.Interface().Implements<IFrameCycle, IAttachable<>, IEntity<GameBehaviourId>>();
  }

  virtual bool InFrameCycle() const = 0;
  virtual GameBehaviourLifecyclePhase LifecyclePhase() const = 0;

  virtual void OnDidAttach(GameContext& context, bool isActive) = 0;
  virtual Task<> OnActivate(GameContext& context) = 0;
  virtual void OnDidActivate(GameContext& context) = 0;
  virtual Task<> OnDeactivate(GameContext& context) = 0;
  virtual void OnDidDeactivate(GameContext& context) = 0;

  virtual void SetActive(bool isActive) = 0;

  /// Whether the engine has destroyed it.
  virtual bool IsDestroyed() const = 0;
  /// For the container, before the attach step: the behaviour's coroutines belong to this lifetime from now on.
  virtual void SetWorkLifetime(Lifetime lifetime) = 0;
};

}  // namespace Kesto::Brackle

template <>
struct std::hash<Kesto::Brackle::GameBehaviourId> {
  size_t operator()(const Kesto::Brackle::GameBehaviourId& id) const noexcept {
    return std::hash<Engine::Guid>()(id.Id);
  }
};
