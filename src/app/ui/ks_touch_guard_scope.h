#pragma once

#include <memory>
#include <string>

#include "app/kesto.h"
#include "engine/core/disposable.h"

namespace Kesto::UI {

/// Holds a guard of the UI system's touch guard until it is disposed, and can lift it for a while: to let the player
/// answer a question in the middle of guarded work, say.
class KsTouchGuardScope final : public IDisposable {
 public:
  /// Throws without a UI system.
  explicit KsTouchGuardScope(std::string key);
  KsTouchGuardScope(const KsTouchGuardScope&) = delete;
  KsTouchGuardScope& operator=(const KsTouchGuardScope&) = delete;
  ~KsTouchGuardScope() override;

  const std::string& Key() const { return mKey; }

  /// Lifts the guard until the result is disposed. Throws while it is lifted already.
  [[nodiscard]] DisposablePtr Unguard();

  /// Releases the guard for good.
  void Dispose() override;

 private:
  class UnguardScope;

  void TakeGuard();
  void ReleaseGuard();
  void ForgetUnguard();

  std::string mKey;
  DisposablePtr mDisposable;
  std::shared_ptr<UnguardScope> mUnguard;
};

}  // namespace Kesto::UI
