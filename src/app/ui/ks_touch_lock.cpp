#include "app/ui/ks_touch_lock.h"

#include <utility>

#include "app/ui/ks_ui_system.h"

namespace Kesto::UI {

void KsTouchLock::Dispose() {
  if (std::exchange(_isDisposed, true)) return;
  // When the program closes, the UI system goes before the widgets do.
  if (KsTouchLockSystem* system = KsUI::TouchLock()) system->Release();
}

std::shared_ptr<KsTouchLock> KsTouchLockSystem::Get() {
  return std::exchange(_isTouchLocking, true) ? nullptr : std::make_shared<KsTouchLock>();
}

}  // namespace Kesto::UI
