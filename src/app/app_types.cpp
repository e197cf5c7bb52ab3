/*
 * Gathers the listed service, scene, log and component types in one table named "Kesto.Core" and
 * hands out a reference to it.
 */
#include "app/app_types.h"

#include "app/async/ks_event_monitor_behaviour.h"
#include "app/boot_scene/ks_boot_scene.h"
#include "app/ks_logs.h"
#include "app/service/ks_app_service.h"
#include "app/util/ks_debug_menu_behaviour.h"

namespace Kesto::Core {

const TypeTable& AppTypes() {
  // Built on the first call and then kept, so the reference stays valid and callers share one
  // table.
  static const auto table = TypeTable::Of<
      // Services
      KsAppService, KsAnalyticsService, KsRemoteConfigStorage, Attribution::KsAttribution, Cloud::KsCloud,
      // The boot scene
      KsBootScene, UI::KsCommonConsentDialog, UI::KsCommonOptOutDialog, UI::KsCommonReconsentDialog,
      UI::KsCommonSplashDialog, UI::KsCommonTitleScreen,
      // Logs
      InternalLog, Attribution::InternalLog, Cloud::InternalLog,
      // Other components
      KsEventMonitorBehaviour, DebugMenu::KsDebugMenuBehaviour>("Kesto.Core");
  return table;
}

}  // namespace Kesto::Core
