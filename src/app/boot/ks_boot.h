#pragma once

#include <functional>
#include <memory>

#include "app/boot/ks_boot_config.h"
#include "app/boot/ks_boot_context.h"

namespace Kesto::Core {

class IKsBootSequence;

enum class KsBootState { None = 0, Initializing = 1, BootScene = 2, TransitScene = 3, Completed = 4, Failed = 5 };

/// Drives start-up. A run launches the application service if the process has not yet, lets the boot scene show its
/// screens and loads the landing scene. It belongs to the process, and so outlives the scene that started it. A run
/// that fails closes the program with a failing status.
namespace KsBoot {

using SequenceFactory = std::function<std::shared_ptr<IKsBootSequence>()>;

/// Without a sequence from it, a run loads no scene.
void SetSequenceFactory(SequenceFactory factory);

const std::shared_ptr<KsBootConfig>& Config();
/// Those of the run under way, or null.
const std::shared_ptr<IKsBootSequence>& Sequence();
const std::shared_ptr<IKsBootContext>& Context();
bool IsCompleted();

/// Starts a run without waiting for it, unless `LaunchAsync` would only wait.
void Launch(std::shared_ptr<IKsBootContext> context);

/// Starts a run if there has been none, or if there is a context and no run is under way. Otherwise it waits for the
/// latest run to end, and fails if that has failed.
Task<> LaunchAsync(std::shared_ptr<IKsBootContext> context = nullptr);

}  // namespace KsBoot
}  // namespace Kesto::Core
