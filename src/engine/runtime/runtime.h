#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/type_table.h"
#include "engine/platform/host.h"

namespace Engine {

/// What a program puts on top of the engine.
struct Program {
  /// The tables of its layers. The engine's own is always there.
  std::vector<const TypeTable*> types;
  /// Runs once, before the first scene is loaded.
  std::function<void()> onLoad;
  /// Without one, the program starts in an empty scene.
  std::string firstScene;
};

/// One run of a program on a host. Only one exists at a time. Its end cancels all work, destroys every object and
/// resets the process's state, after which another can be made.
class Runtime {
 public:
  /// Throws if the program's load-time hook does, or its first scene cannot be loaded, or either gives
  /// `Application::Fail` an error.
  explicit Runtime(Host& host, const Program& program = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  /// One frame, at the host's present time. Throws what was given to `Application::Fail` during it.
  void RunFrame();

 private:
  void DeliverHostEvents();
  static void ThrowFailure();
  static void Close();

  Host& _host;
  std::vector<HostEvent> _events;
};

}  // namespace Engine
