#pragma once

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "engine/core/process_state.h"

namespace Kesto::Core {

/// The base of a `T` whose most recently constructed object is the process's instance. It does not own that object.
/// Disposing any of them empties `Instance`.
template <class T>
class KsSimpleSingleton : public IDisposable {
 public:
  KsSimpleSingleton(const KsSimpleSingleton&) = delete;
  KsSimpleSingleton& operator=(const KsSimpleSingleton&) = delete;

  static T* Instance() { return static_cast<T*>(Current()); }
  static bool HasInstance() { return Current() != nullptr; }

  bool IsDisposed() const { return _isDisposed; }

  void Dispose() override {
    Current() = nullptr;
    OnDispose();
    _isDisposed = true;
  }

 protected:
  ~KsSimpleSingleton() override {
    if (Current() == this) Current() = nullptr;
  }

  virtual void OnDispose() {}

 private:
  // Only `T` can construct this base, so the instance always is one.
  friend T;

  struct Slot {
    KsSimpleSingleton* instance = nullptr;
  };

  KsSimpleSingleton() { Current() = this; }
  static KsSimpleSingleton*& Current() { return ProcessState<Slot>().instance; }

  bool _isDisposed = false;
};

}  // namespace Kesto::Core
