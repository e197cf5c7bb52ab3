#pragma once

#include <memory>
#include <optional>
#include <source_location>

#include "engine/scene/scene_object.h"
#include "game/core/behaviours/game_behaviour_interface.h"
#include "game/core/events/game_event.h"

// class Spawn final : public GameBehaviour, public IAttachable<float> {
//  public:
//   static void Describe(TypeBuilder<Spawn>& type) { type.Base<GameBehaviour>(); }
//   Task<> OnAttach(GameContext& context, float duration) override {
//     _duration = duration;
//     return GameBehaviour::OnAttach(context);
//   }
// };
// co_await context.AttachAsync(spawn, 0.3f);
namespace Kesto::Brackle {

/// A component that a `GameContext` attaches, activates, drives through the frame passes and finally detaches, which
/// destroys its object. It is found by the bases and interfaces that its `Describe` names. An override of a lifecycle
/// step must call the base's, which sets the phase. Once it is attached, its coroutines end with the context.
class GameBehaviour : public Component, public virtual IGameBehaviour {
 public:
  static void Describe(TypeBuilder<GameBehaviour>& type) { type.Base<Component>().Implements<IGameBehaviour>(); }

  GameBehaviourId Id() const final { return _id; }
  GameBehaviourLifecyclePhase LifecyclePhase() const final { return _lifecyclePhase; }
  bool InFrameCycle() const final { return Brackle::InFrameCycle(_lifecyclePhase); }
  bool IsDestroyed() const final { return !IsAlive(); }

  /// Sets the object's own flag. Does nothing once the object is destroyed.
  void SetActive(bool isActive) final;

  /// Hides the object until `OnDidAttach`.
  Task<> OnAttach(GameContext& context) override;
  /// Shows the object if `isActive` says so and it is shown on attach.
  void OnDidAttach(GameContext& context, bool isActive) override;
  /// False for one that stays hidden after its attach until it is called for.
  virtual bool IsShownOnAttach() const { return true; }
  Task<> OnActivate(GameContext& context) override;
  void OnDidActivate(GameContext& context) override;
  Task<> OnDeactivate(GameContext& context) override;
  /// Destroys the object.
  void OnDidDeactivate(GameContext& context) override;

  void OnInput(GameContext&) override {}
  void OnUpdate(GameContext&) override {}
  void OnRender(GameContext&) override {}
  void OnPhysicsStep(GameContext&) override {}

  /// Detaches every other behaviour on or below its object, and then itself, side by side.
  virtual Task<> DetachAsync();
  /// The same, unawaited.
  void Detach(std::source_location origin = std::source_location::current()) { Forget(DetachAsync(), origin); }

  void DispatchEvent(GameEventPtr event) const;
  Task<> DispatchEventAsync(GameEventPtr event) const;

  Lifetime WorkLifetime() const override { return _workLifetime ? *_workLifetime : Component::WorkLifetime(); }
  void SetWorkLifetime(Lifetime lifetime) final { _workLifetime = std::move(lifetime); }

 protected:
  /// Throws before the attach step, and once the context is gone.
  GameContext& Context() const { return Require(_context.lock()); }
  bool HasContext() const { return !_context.expired(); }
  void SetContext(GameContext& context);
  void ForgetContext() { _context.reset(); }

  /// For an override that takes the place of the base's step. Nothing leads out of `Deactivated`.
  void SetPhase(GameBehaviourLifecyclePhase phase);

 private:
  GameBehaviourId _id = GameBehaviourId::Create();
  GameBehaviourLifecyclePhase _lifecyclePhase = GameBehaviourLifecyclePhase::Standby;
  std::weak_ptr<GameContext> _context;
  std::optional<Lifetime> _workLifetime;
};

/// Has the pictures drawn ahead that the object will show once it is activated, as `Graphics::Prepare` does, with
/// those of the behaviours below it that are hidden only until their attach ends and are shown then, as they are while
/// a batch holds them.
void PrepareGraphics(SceneObject& object);

}  // namespace Kesto::Brackle
