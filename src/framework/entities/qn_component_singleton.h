#pragma once

#include "engine/core/process_state.h"
#include "engine/scene/component.h"

namespace Quarn::Core {

/// The base of a component `T` that can be reached from anywhere. The one created last is the instance, and destroying
/// any of them leaves none.
template <class T>
class QnComponentSingleton : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnComponentSingleton>& type) { type.template Base<Component>(); }

  static Engine::Handle<T> Instance() { return Registered(); }
  static bool HasInstance() { return static_cast<bool>(Registered()); }

 protected:
  virtual void OnSingletonCreated() {}
  virtual void OnSingletonDestroy() {}

 private:
  struct State {
    Engine::Handle<T> mInstance;
  };

  static Engine::Handle<T>& Registered() { return Engine::ProcessState<State>().mInstance; }

  void OnCreated() final {
    T* self = dynamic_cast<T*>(this);
    if (!self) Engine::Detail::ThrowInvalidCast(Engine::TypeOf<T>());
    Registered() = self;
    OnSingletonCreated();
  }

  void OnDestroyed() final {
    OnSingletonDestroy();
    Registered() = nullptr;
  }
};

}  // namespace Quarn::Core
