#pragma once

#include <memory>

#include "engine/core/console.h"
#include "engine/core/scope_exit.h"

namespace Engine {

/// Something that is ended by an explicit call, at a moment its owner chooses. Dropping it does not dispose it.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

/// Disposes what a pointer points to when the scope is left: `const auto release = DisposeOnExit(guard.Take());`.
/// An error from `Dispose` is logged.
template <class Pointer>
auto DisposeOnExit(Pointer disposable) {
  return ScopeExit([disposable = std::move(disposable)] {
    if (disposable) RunLogged("Dispose", [&] { disposable->Dispose(); });
  });
}

}  // namespace Engine
