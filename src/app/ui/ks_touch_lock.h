#pragma once

#include <memory>

#include "app/kesto.h"
#include "engine/core/disposable.h"

namespace Kesto::UI {

/// The right to handle the present touch. Disposing it frees the lock of the current UI system, once.
class KsTouchLock final : public IDisposable {
 public:
  void Dispose() override;

 private:
  bool _isDisposed = false;
};

/// Lets only one widget handle a touch at a time.
class KsTouchLockSystem {
 public:
  bool IsTouchLocking() const { return _isTouchLocking; }

  /// Null while someone else holds the lock.
  [[nodiscard]] std::shared_ptr<KsTouchLock> Get();
  /// Frees the lock, whoever holds it.
  void Release() { _isTouchLocking = false; }

 private:
  bool _isTouchLocking = false;
};

}  // namespace Kesto::UI
