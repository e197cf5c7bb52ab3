#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/kesto.h"
#include "app/ui/ks_ui_config.h"
#include "engine/core/disposable.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Engine {
class Canvas;
}

// const auto guard = DisposeOnExit(KsUI::TouchGuard()->Guard("Purchase"));
// co_await PurchaseAsync();
namespace Kesto::UI {

/// Blocks every touch while at least one guard is held. Guards are counted by key, and may be released in any order.
class IKsTouchGuard {
 public:
  virtual ~IKsTouchGuard() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsGuarded() const = 0;
  /// Empty until it is initialised.
  virtual Handle<Canvas> GuardCanvas() const = 0;

  /// Takes a guard under the empty key.
  [[nodiscard]] virtual DisposablePtr Guard() = 0;
  /// Disposing the result releases this guard, once; it may outlive the touch guard. Throws without a key.
  [[nodiscard]] virtual DisposablePtr Guard(const std::optional<std::string>& key) = 0;

  /// Drops every guard. Releasing one of them later does nothing.
  virtual void Reset() = 0;
};

/// Guards with an invisible canvas over the whole screen, which survives scene loads.
class KsTouchGuard final : public IKsTouchGuard, public IDisposable {
 public:
  using CountMap = std::map<std::string, int, std::less<>>;

  KsTouchGuard() = default;
  KsTouchGuard(const KsTouchGuard&) = delete;
  KsTouchGuard& operator=(const KsTouchGuard&) = delete;

  /// Builds the canvas. Completes at once.
  Task<> Initialize(KsUIConfig config);

  bool IsInitialized() const override { return _isInitialized; }
  bool IsGuarded() const override { return !mReferenceCountMap.empty(); }
  Handle<Canvas> GuardCanvas() const override { return _guardCanvas; }
  /// Only keys that are held are in it.
  const CountMap& ReferenceCountMap() const { return mReferenceCountMap; }

  [[nodiscard]] DisposablePtr Guard() override { return Guard(""); }
  [[nodiscard]] DisposablePtr Guard(const std::optional<std::string>& key) override;
  void Reset() override;

  /// Destroys the canvas. No guard can be taken afterwards.
  void Dispose() override;

 private:
  void Release(const std::string& key, uint32_t resetCount);
  void SwitchCanvas();

  uint32_t mResetCount = 0;
  CountMap mReferenceCountMap;
  bool _isInitialized = false;
  Handle<Canvas> _guardCanvas;
  /// Owns nothing: guards hold it weakly, to learn whether there is still something to release.
  std::shared_ptr<KsTouchGuard> _self{this, [](KsTouchGuard*) {}};
};

}  // namespace Kesto::UI
