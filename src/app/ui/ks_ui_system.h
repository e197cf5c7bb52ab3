#pragma once

#include <memory>

#include "app/ui/ks_touch_guard.h"
#include "app/ui/ks_touch_lock.h"
#include "app/util/ks_simple_singleton.h"

namespace Kesto::UI {

/// The process's UI service, which owns the touch guard and the touch lock. The newest one is the `Instance`.
class KsUISystem final : public Core::KsSimpleSingleton<KsUISystem> {
 public:
  static void Describe(TypeBuilder<KsUISystem>& type);

  explicit KsUISystem(std::shared_ptr<KsUIConfig> config) : _config(std::move(config)) {}

  /// Those of the `Instance`; null without one.
  static IKsTouchGuard* TouchGuard();
  static KsTouchLockSystem* TouchLock();

  const KsUIConfig& Config() const { return Require(_config); }
  bool IsInitialized() const { return mIsInitialized; }

  /// Builds the touch guard's canvas.
  Task<> Initialize();

 private:
  void OnDispose() override;

  std::shared_ptr<KsUIConfig> _config;
  bool mIsInitialized = false;
  std::unique_ptr<KsTouchGuard> mTouchGuard = std::make_unique<KsTouchGuard>();
  KsTouchLockSystem mTouchLockSystem;
};

/// The UI system for code without a service locator. Each gives null while there is none.
namespace KsUI {

inline KsUISystem* UISystem() { return KsUISystem::Instance(); }
inline IKsTouchGuard* TouchGuard() { return KsUISystem::TouchGuard(); }
inline KsTouchLockSystem* TouchLock() { return KsUISystem::TouchLock(); }

}  // namespace KsUI
}  // namespace Kesto::UI
