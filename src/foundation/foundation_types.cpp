#include "foundation/foundation_types.h"

#include "foundation/application/application_service_executor.h"
#include "foundation/debug_toasts/debug_toast_draw_system.h"
#include "foundation/pools/destroy_event_handler.h"
#include "foundation/scene/global_routine.h"

namespace Wexlor {

const Engine::TypeTable& FoundationTypes() {
  static const auto table = Engine::TypeTable::Of<Application::ApplicationServiceExecutor, GlobalRoutineWorker,
                                                  DebugToastDrawSystem, DestroyEventHandler>("foundation");
  return table;
}

}  // namespace Wexlor
