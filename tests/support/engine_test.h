#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/runtime/runtime.h"
#include "host/headless/headless_host.h"
#include "support/temporary_folder.h"

namespace Testing {

/// A test with the engine running on the headless host, in an empty scene. Assets are looked up among those that the
/// test writes, then among the game's. At its end no wait may be pending and no engine object in memory.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(const Engine::Program& program = {});
  ~EngineTest() override;

  /// Closes the program and starts another, with the same data folder.
  void Restart(const Engine::Program& program = {});
  void Close() { _runtime.reset(); }

  void RunFrames(int count = 1, double frameSeconds = Engine::Clock::PhysicsStep);
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds, and tells whether it came to that.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  /// The same for what another thread brings about: each frame also waits a while on the wall clock, so that a busy
  /// machine does not run out the frames before that thread has had its turn.
  [[nodiscard]] bool RunUntilThreaded(const std::function<bool()>& condition, double maxSeconds = 10);

  /// `file` has its extension: "Stages/Small.json".
  void WriteAsset(std::string_view file, std::string_view contents) const { assetFolder.Write(file, contents); }

  TemporaryFolder dataFolder;
  TemporaryFolder assetFolder;
  Engine::HeadlessHost host;

 private:
  std::optional<Engine::Runtime> _runtime;
};

}  // namespace Testing
