/*
 * Takes a guard on construction and swaps it for an UnguardScope while lifted. The scope and its
 * parent point at each other, and ForgetUnguard cuts both links at once.
 */
#include "app/ui/ks_touch_guard_scope.h"

#include <utility>

#include "app/ui/ks_ui_system.h"

namespace Kesto::UI {

class KsTouchGuardScope::UnguardScope final : public IDisposable {
 public:
  explicit UnguardScope(KsTouchGuardScope& parent) : mParent(&parent) {}

  void Dispose() override {
    if (KsTouchGuardScope* parent = mParent) {
      // This clears mParent, hence the local copy; disposing the same scope again then takes no
      // second guard.
      parent->ForgetUnguard();
      parent->TakeGuard();
    }
  }

  /// Null once the parent no longer waits for this.
  KsTouchGuardScope* mParent;
};

KsTouchGuardScope::KsTouchGuardScope(std::string key) : mKey(std::move(key)) { TakeGuard(); }

KsTouchGuardScope::~KsTouchGuardScope() { ForgetUnguard(); }

DisposablePtr KsTouchGuardScope::Unguard() {
  if (mUnguard) throw InvalidOperationError("The guard is lifted already.");
  mUnguard = std::make_shared<UnguardScope>(*this);
  ReleaseGuard();
  return mUnguard;
}

void KsTouchGuardScope::Dispose() {
  // Cut the link first, or a lifted scope disposed later would take the guard again.
  ForgetUnguard();
  ReleaseGuard();
}

void KsTouchGuardScope::TakeGuard() {
  if (!mDisposable) mDisposable = Require(KsUI::TouchGuard()).Guard(mKey);
}

void KsTouchGuardScope::ReleaseGuard() {
  if (mDisposable) std::exchange(mDisposable, nullptr)->Dispose();
}

void KsTouchGuardScope::ForgetUnguard() {
  if (mUnguard) std::exchange(mUnguard, nullptr)->mParent = nullptr;
}

}  // namespace Kesto::UI
