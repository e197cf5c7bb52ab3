#pragma once

#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/process_state.h"
#include "framework/events/qn_disposable.h"

namespace Quarn::Core {

/// The base of a plain class `T` with one instance, which lasts until the one who created it disposes it.
template <class T>
class QnSingleton : public Engine::IDisposable {
 public:
  /// Null without one.
  static std::shared_ptr<T> Instance() { return Registered(); }
  static bool HasInstance() { return Registered() != nullptr; }

  /// Gives what ends the new instance. If there is one already, disposing the result does nothing.
  static Engine::DisposablePtr CreateInstance() {
    if (HasInstance()) return QnDisposable::Empty();
    const std::shared_ptr<QnSingleton> instance = Registered() = std::shared_ptr<T>(new T());
    instance->OnSingletonCreated();
    return instance;
  }

  /// Ends the instance, whichever object of the class this is.
  void Dispose() override {
    const std::shared_ptr<QnSingleton> instance = Registered();
    if (!instance) return;
    instance->OnSingletonDestroy();
    Registered() = nullptr;
  }

 protected:
  /// The instance is registered during both of these.
  virtual void OnSingletonCreated() {}
  virtual void OnSingletonDestroy() {}

 private:
  struct State {
    std::shared_ptr<T> mInstance;
  };

  static std::shared_ptr<T>& Registered() { return Engine::ProcessState<State>().mInstance; }
};

}  // namespace Quarn::Core
