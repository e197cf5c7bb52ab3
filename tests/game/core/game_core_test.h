#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/core/behaviours/game_behaviour.h"
#include "game/core/context/game_context.h"
#include "game/core/game_core_types.h"
#include "support/engine_test.h"

namespace Kesto::Brackle {

/// Runs a context's passes as the game's root does.
class ContextDriver final : public Component {
 public:
  std::optional<GameContext> context;

 private:
  void OnFrame() override {
    if (!context) return;
    context->OnInput();
    context->OnUpdate();
    context->OnRender();
  }
};

/// A test with a context that is driven on every frame.
class GameCoreTest : public Testing::EngineTest {
 protected:
  static Program CoreProgram() { return {.types = {&GameCoreTypes()}}; }

  GameCoreTest() : EngineTest(CoreProgram()) { CreateContext(); }
  ~GameCoreTest() override { Close(); }

  void CreateContext() {
    SceneObject& root = SceneObject::Create("Game");
    _driver = root.AddComponent<ContextDriver>();
    _driver->context.emplace(root.AddComponent<GameHierarchyRoot>());
  }

  GameContext& Context() const { return _driver->context.value(); }
  void DropContext() const { _driver->context.reset(); }

  /// Runs frames until the task ends, and gives its outcome.
  template <class T>
  T Finish(const Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    return task.GetResult();
  }

  /// What was noted since the last call.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;

 private:
  Handle<ContextDriver> _driver;
};

}  // namespace Kesto::Brackle
