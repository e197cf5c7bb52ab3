#pragma once

#include <functional>

#include "engine/core/disposable.h"
#include "foundation/scene/component_base.h"

namespace Wexlor {

/// Runs the routine on the component, and calls `onCompleted` after its end. One that is stopped never calls it.
Engine::RoutineHandle StartRoutine(Engine::Component& component, Engine::Routine routine,
                                   std::function<void()> onCompleted = nullptr);

/// The persistent component that global routines run on.
class GlobalRoutineWorker final : public ComponentSingleton<GlobalRoutineWorker> {
 public:
  static GlobalRoutineWorker& GetOrCreateInstance();
};

/// A routine that belongs to no scene.
class GlobalRoutine final : public Engine::IDisposable {
 public:
  static GlobalRoutine Start(Engine::Routine routine, std::function<void()> onCompleted = nullptr);

  /// Stops it, if it is still running.
  void Dispose() override;

 private:
  Engine::RoutineHandle _routine;
  Engine::Handle<GlobalRoutineWorker> _worker;
};

}  // namespace Wexlor
