#pragma once

#include "engine/core/process_state.h"
#include "engine/scene/scene_object.h"
#include "foundation/messaging/message_receiver.h"

namespace Wexlor {

/// A component that can be sent messages, and by default handles none.
class ComponentBase : public Engine::Component, public Messaging::IMessageReceiver {
 public:
  static void Describe(Engine::TypeBuilder<ComponentBase>& type) {
    type.Base<Component>().Implements<IMessageReceiver>();
  }

  Engine::SceneObject& GetSceneObject() const { return Owner(); }

  bool OnMessage(const Messaging::MessageSender&, Messaging::Message&) override { return false; }
};

/// The base of a component `T` that registers itself as the one of its kind.
template <class T>
class ComponentSingleton : public ComponentBase {
 public:
  static void Describe(Engine::TypeBuilder<ComponentSingleton>& type) { type.template Base<ComponentBase>(); }

  /// The one created last. The destruction of any of them empties it.
  static Engine::Handle<T> Instance() { return Engine::ProcessState<Holder>().instance; }

 protected:
  virtual void OnSingletonCreated() {}
  virtual void OnSingletonDestroy() {}

 private:
  struct Holder {
    Engine::Handle<T> instance;
  };

  void OnCreated() final {
    T* self = dynamic_cast<T*>(this);
    if (!self) Engine::Detail::ThrowInvalidCast(Engine::TypeOf<T>());
    Engine::ProcessState<Holder>().instance = self;
    OnSingletonCreated();
  }

  void OnDestroyed() final {
    OnSingletonDestroy();
    Engine::ProcessState<Holder>().instance = nullptr;
  }
};

}  // namespace Wexlor
