#pragma once

#include "app/kesto.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Kesto::Core {

class KsBootScene;

/// What a run of the boot knows of the scene that started it.
class IKsBootContext {
 public:
  virtual ~IKsBootContext() = default;

  virtual bool IsBootScene() const = 0;
  virtual Task<> ProcessBootScene(bool isFirstBoot) = 0;

  /// Throws unless `IsBootScene`.
  void RequireBootScene() const {
    if (!IsBootScene()) throw InvalidOperationError("BootContext is not BootScene");
  }
};

/// The boot scene that started the run, or none. A destroyed scene counts as none.
class KsBootContext final : public IKsBootContext {
 public:
  explicit KsBootContext(Handle<KsBootScene> bootScene = nullptr) : _bootScene(std::move(bootScene)) {}

  bool IsBootScene() const override { return static_cast<bool>(_bootScene); }
  Task<> ProcessBootScene(bool isFirstBoot) override;

 private:
  Handle<KsBootScene> _bootScene;
};

}  // namespace Kesto::Core
