/*
 * Passes a run on to its boot scene, and fails without one.
 */
#include "app/boot/ks_boot_context.h"

#include "app/boot_scene/ks_boot_scene.h"

namespace Kesto::Core {

Task<> KsBootContext::ProcessBootScene(bool isFirstBoot) {
  RequireBootScene();
  co_await _bootScene->Process(isFirstBoot);
}

}  // namespace Kesto::Core
