/*
 * Takes a program from set-up through its frames to its shut-down. The constructor clears the
 * process-wide state, installs the host and the type tables, and loads the first scene. Each
 * `RunFrame` then delivers the host's events and advances the engine's parts in a fixed order, and
 * `Close` unwinds the run and clears the state again. Nearly all of this works on state that the
 * whole process shares, not on members, so one run must end before the next begins.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/asset_library.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_cache.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace Engine {

Runtime::Runtime(Host& host, const Program& program) : _host(host) {
  ResetProcessState();
  Application::SetHost(host);
  if (const std::filesystem::path cache = host.CacheFolder(); !cache.empty()) {
    PictureCache::Current() = PictureCache(cache / "pictures");
  }
  RandomGenerator::Shared() = RandomGenerator(host.Entropy());
  TypeTables::Add(EngineTypes());
  for (const TypeTable* table : program.types) TypeTables::Add(*table);
  try {
    if (program.onLoad) program.onLoad();
    if (!program.firstScene.empty()) Scenes::Load(program.firstScene);
    // Applies the load at once, so that an error in the first scene leaves the constructor instead
    // of the first frame.
    Scenes::ApplyPendingLoad();
    ThrowFailure();
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so the clean-up has to be
    // called here.
    Close();
    throw;
  }
}

Runtime::~Runtime() { Close(); }

void Runtime::RunFrame() {
  Schedule& schedule = Schedule::Current();
  const int physicsSteps = Clock::BeginFrame(_host.Now());

  DeliverHostEvents();

  // A frame may have no step or several, as `BeginFrame` decides. The callbacks run before
  // `Physics::Step`, so what they change counts in the same step.
  for (int step = 0; step < physicsSteps; ++step) {
    schedule.RunPhysicsStep();
    Physics::Step();
  }
  Physics::Interpolate(Clock::StepFraction());

  schedule.RunFirstFrames();
  PollWaits();
  schedule.RunFrame();
  schedule.RunRoutines();
  ClipPlayer::AdvanceAll(Clock::DeltaTime());
  SpriteAnimator::AdvanceAll(Clock::DeltaTime());
  schedule.RunLateFrame();
  ParticleSystem::AdvanceAll(Clock::DeltaTime());

  Canvas::UpdateAll();
  Graphics::DrawFrame(_host.GetDisplay());

  // Comes after the drawing, so an object passed to `Destroy` during the frame is still alive
  // while the frame is drawn.
  DestroyPendingObjects();
  Scenes::ApplyPendingLoad();
  ThrowFailure();
}

void Runtime::ThrowFailure() {
  if (const std::exception_ptr failure = Application::TakeFailure()) std::rethrow_exception(failure);
}

void Runtime::DeliverHostEvents() {
  _events.clear();
  _host.PollEvents(_events);
  for (const HostEvent& event : _events) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      Pointer::Deliver(*pointer);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
      Schedule::NotifyFocus(focus->hasFocus);
    } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
      Schedule::NotifyPause(pause->isPaused);
    } else if (std::holds_alternative<QuitEvent>(event)) {
      Application::Quit();
    }
  }
  Pointer::Update();
}

void Runtime::Close() {
  // Work is cancelled first, while all that its clean-up refers to still exists.
  Lifetime::Process().End();
  Schedule::NotifyQuitting();
  RunLogged("a handler of the program's end", [] { Application::Quitting().Raise(); });
  // Unloading one scene can fill the other: an `OnDestroyed` in the persistent scene that calls
  // `Instantiate` puts a new root in the current scene, which was emptied just before. The loop
  // goes round until both are empty.
  while (!Scene::Current().roots.empty() || !Scene::Persistent().roots.empty()) {
    Scene::Current().Unload();
    Scene::Persistent().Unload();
  }
  // Frees the routines that the unloading stopped, before the assets that they may hold.
  Schedule::Current().RunRoutines();
  AssetLibrary::Current().DestroyAll();
  ResetProcessState();
}

}  // namespace Engine
