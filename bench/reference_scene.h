#pragma once

#include "engine/runtime/runtime.h"
#include "host/headless/headless_host.h"

namespace Bench {

/// The reference scene in the engine, on the headless host.
class ReferenceScene {
 public:
  enum class Drawing { Off, On };

  explicit ReferenceScene(Drawing drawing);

  void RunFrame();
  /// The contacts that have begun, for checking that the floor does the same work.
  static int HitCount();

 private:
  Engine::HeadlessHost _host;
  Engine::Runtime _runtime{_host};
};

}  // namespace Bench
