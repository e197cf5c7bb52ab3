/*
 * Runs routines on a persistent worker component, made when none is registered, and lets a
 * callback follow a routine's end. GlobalRoutine keeps the worker next to the routine's handle,
 * because stopping the routine goes through the component that runs it.
 */
#include "foundation/scene/global_routine.h"

#include "foundation/scene/persistent_object_factory.h"

namespace Wexlor {
namespace {

// Both parameters are taken by value, so that they live in the coroutine's own frame after the
// caller has returned.
Engine::Routine RunThenCall(Engine::Routine routine, std::function<void()> onCompleted) {
  co_yield std::move(routine);
  if (onCompleted) onCompleted();
}

}  // namespace

Engine::RoutineHandle StartRoutine(Engine::Component& component, Engine::Routine routine,
                                   std::function<void()> onCompleted) {
  return component.StartRoutine(RunThenCall(std::move(routine), std::move(onCompleted)));
}

GlobalRoutineWorker& GlobalRoutineWorker::GetOrCreateInstance() {
  return Instance() ? *Instance() : PersistentObjectFactory::Create<GlobalRoutineWorker>();
}

GlobalRoutine GlobalRoutine::Start(Engine::Routine routine, std::function<void()> onCompleted) {
  GlobalRoutine started;
  started._worker = GlobalRoutineWorker::GetOrCreateInstance();
  started._routine = StartRoutine(*started._worker, std::move(routine), std::move(onCompleted));
  return started;
}

void GlobalRoutine::Dispose() {
  // A default-constructed GlobalRoutine has neither a worker nor a routine, and disposing of it
  // does nothing.
  if (_worker && _routine.IsSet()) _worker->StopRoutine(_routine);
}

}  // namespace Wexlor
