/*
 * Gives static access to the current instance's touch guard and lock, and ties the guard's canvas
 * to the system's initialisation and disposal.
 */
#include "app/ui/ks_ui_system.h"

#include "foundation/di/injection.h"

namespace Kesto::UI {

void KsUISystem::Describe(TypeBuilder<KsUISystem>& type) {
  type.Implements<IDisposable>().Annotate(Wexlor::InjectAttribute::For<KsUISystem, std::shared_ptr<KsUIConfig>>());
}

IKsTouchGuard* KsUISystem::TouchGuard() { return HasInstance() ? Instance()->mTouchGuard.get() : nullptr; }

KsTouchLockSystem* KsUISystem::TouchLock() { return HasInstance() ? &Instance()->mTouchLockSystem : nullptr; }

Task<> KsUISystem::Initialize() {
  co_await Require(mTouchGuard).Initialize(Config());
  mIsInitialized = true;
}

void KsUISystem::OnDispose() {
  // The member is emptied before the guard is disposed, so a repeated call finds nothing to do.
  if (mTouchGuard) std::exchange(mTouchGuard, nullptr)->Dispose();
}

}  // namespace Kesto::UI
