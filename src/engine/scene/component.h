#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/tasks/lifetime.h"
#include "engine/tasks/routine.h"

namespace Engine {

class SceneObject;
class Transform;

/// Names a routine that a component started, so that it can be stopped. The default names none.
struct RoutineHandle {
  int id = 0;

  bool IsSet() const { return id != 0; }
};

/// One aspect of a scene object. Override the callbacks that you need: a component that leaves a per-frame callback
/// alone is not visited for it. An error that leaves a callback is logged, and the frame goes on. The components of a
/// template get no callbacks.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  /// Throws once the component is destroyed.
  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);

  /// Enabled and on an object that is active in the hierarchy: from `OnActivated` to `OnDeactivated`.
  bool IsActiveAndEnabled() const { return _isActivated; }

  /// The lifetime that the component's coroutines belong to: its scene's, or the process's on a persistent object.
  virtual Lifetime WorkLifetime() const { return _sceneLifetime ? *_sceneLifetime : Lifetime::Current(); }

  /// Runs the first step now, and then one a frame until the routine ends or the object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);

  /// Runs a callback of this component as the engine does: within its lifetime, with its errors reported through
  /// `Application::Report`.
  template <class Call>
  void Deliver(std::string_view callbackName, Call&& call) {
    const Lifetime::Scope scope(WorkLifetime());
    try {
      call();
    } catch (...) {
      ReportCallbackError(callbackName);
    }
  }

 protected:
  /// Just before `OnCreated`, for a base class that must be ready whatever the classes below it override.
  virtual void OnCreating() {}
  /// Once, when the object first is active in the hierarchy; the component need not be enabled.
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  /// Once, at the start of the first frame in which the component is active and enabled.
  virtual void OnFirstFrame() {}
  virtual void OnDeactivated() {}
  /// Only after `OnCreated`. Everything that is destroyed together is still alive.
  virtual void OnDestroyed() {}
  /// The object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*isPaused*/) {}
  virtual void OnQuitting() {}

  void DestroyNow() final;

 private:
  friend class SceneObject;
  friend class Schedule;

  enum Pass { FirstFrame, PhysicsStep, Frame, LateFrame, PassCount };
  static constexpr int NotListed = -1;
  static constexpr int NotWanted = -2;

  // These are private so that no override calls them: reaching one shows that there is no override.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  void NotifyCreated();
  void RefreshActivation();
  void NotifyDestroyed();
  void Kill();
  void ReportCallbackError(std::string_view callbackName) const;

  Handle<SceneObject> _owner;
  std::optional<Lifetime> _sceneLifetime;
  std::array<int, PassCount> _slots{NotListed, NotListed, NotListed, NotListed};
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isActivated = false;
  bool _isBeingDestroyed = false;
};

}  // namespace Engine
