#pragma once

#include "app/kesto.h"
#include "engine/core/disposable.h"

namespace Kesto::Core {

class KsNopDisposable final : public IDisposable {
 public:
  static const DisposablePtr& Instance() {
    static const DisposablePtr instance = std::make_shared<KsNopDisposable>();
    return instance;
  }

  void Dispose() override {}
};

}  // namespace Kesto::Core
