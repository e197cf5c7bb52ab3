#pragma once

#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/process_state.h"

namespace Wexlor {

/// The base of a `T` that the process has one of at most, which can be disposed and then made again.
template <class T>
class DisposableSingleton : public Engine::IDisposable {
 public:
  /// Null if there is none.
  static std::shared_ptr<T> Instance() { return Stored(); }
  static std::shared_ptr<T> GetOrCreateInstance() { return Stored() ? Stored() : CreateInstance(); }

  /// An earlier instance is dropped without being disposed.
  static std::shared_ptr<T> CreateInstance() {
    auto instance = std::make_shared<T>();
    static_cast<DisposableSingleton&>(*instance).OnCreateInstance();
    Stored() = instance;
    return instance;
  }

  /// Disposes the stored instance, whichever object it is called on.
  void Dispose() override {
    const std::shared_ptr<DisposableSingleton> instance = Stored();
    if (!instance) return;
    instance->OnDispose();
    Stored() = nullptr;
  }

 protected:
  virtual void OnCreateInstance() {}
  virtual void OnDispose() {}

 private:
  struct Holder {
    std::shared_ptr<T> instance;
  };

  static std::shared_ptr<T>& Stored() { return Engine::ProcessState<Holder>().instance; }
};

}  // namespace Wexlor
