/*
 * Runs the engine on a simulated host whose clock moves when a test asks for frames. The host and
 * its folders outlive a restart, while the runtime is replaced. At the end the fixture closes the
 * program and checks that no waits or engine objects remain.
 */
#include "support/engine_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/object.h"
#include "engine/tasks/lifetime.h"
#include "support/source_folder.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest(const Program& program)
    : host({.dataFolder = dataFolder.Path(), .assetFolders = {assetFolder.Path(), SourceFolder() / "assets"}}) {
  Restart(program);
}

EngineTest::~EngineTest() {
  Close();
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
  // The members of a derived fixture are already destroyed here, so their handles do not count as
  // leftovers.
  EXPECT_EQ(Object::InstanceCount(), 0) << "engine objects are still held after the program has closed";
}

// The old runtime is destroyed before the new one is built, so the two do not overlap.
void EngineTest::Restart(const Program& program) { _runtime.emplace(host, program); }

void EngineTest::RunFrames(int count, double frameSeconds) {
  for (int frame = 0; frame < count; ++frame) {
    host.Advance(frameSeconds);
    _runtime.value().RunFrame();
  }
}

// Rounded, because a quotient such as 2.9999 would otherwise lose a frame.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::round(seconds / Clock::PhysicsStep))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  const double end = host.Now() + maxSeconds;
  while (!condition()) {
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // frame, even with a limit of 0.
    if (host.Now() >= end) return false;
    RunFrames();
  }
  return true;
}

bool EngineTest::RunUntilThreaded(const std::function<bool()>& condition, double maxSeconds) {
  return RunUntil(
      [&] {
        if (condition()) return true;
        // Simulated time outruns other threads, so each failed check gives them 10 real
        // milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return false;
      },
      maxSeconds);
}

}  // namespace Testing
