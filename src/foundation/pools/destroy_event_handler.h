#pragma once

#include <functional>

#include "foundation/scene/component_base.h"

namespace Wexlor {

/// Runs an action once when its object is destroyed, even one that never was active.
class DestroyEventHandler final : public ComponentBase {
 public:
  static void Describe(Engine::TypeBuilder<DestroyEventHandler>& type) { type.Base<ComponentBase>(); }

  /// Replaces any earlier action. It runs while the object is still alive.
  void SetDestroyedHandler(std::function<void()> action);

 private:
  void RunHandler();

  std::function<void()> _destroyedHandler;
  Engine::Subscription _watch;
};

}  // namespace Wexlor
