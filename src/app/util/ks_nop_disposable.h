#pragma once

#include "app/kesto.h"
#include "engine/core/disposable.h"

namespace Kesto::Core {

/// A disposable that does nothing, handed out where no guard is wanted. One instance serves everyone.
class KsNopDisposable final : public IDisposable {
 public:
  static const DisposablePtr& Instance() {
    static const DisposablePtr instance = std::make_shared<KsNopDisposable>();
    return instance;
  }

  void Dispose() override {}
};

}  // namespace Kesto::Core
