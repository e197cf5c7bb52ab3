#pragma once

#include "foundation/pools/destroy_event_handler.h"
#include "foundation/pools/object_pool.h"

namespace Wexlor {

/// What a component `T` answers, beside being a list's node, to be kept in a `ComponentObjectPool`.
template <class T>
class IComponentObjectPoolNode {
 public:
  virtual ~IComponentObjectPoolNode() = default;
  virtual Engine::SceneObject& GetSceneObject() const = 0;
};

/// A pool of components. Whenever the object of one that it made is destroyed, by anyone, the component gets `onUnused`
/// and `destroy` and leaves the pool; so one that the pool discards gets `destroy` twice. Objects may outlive the pool.
template <class T>
class ComponentObjectPool : public ObjectPool<T> {
  using Base = ObjectPool<T>;

 public:
  using CreateFunc = std::function<Engine::Handle<T>()>;

  ComponentObjectPool(CreateFunc create, Base::UsedAction onUsed, Base::UnusedAction onUnused,
                      Base::DestroyAction destroy, int limit)
      : Base([this, create = std::move(create)] { return Watch(create()); }, std::move(onUsed), std::move(onUnused),
             std::move(destroy), limit) {}

  /// Activates an object when it is handed out, deactivates it when it is given back, and destroys it when it is
  /// discarded.
  ComponentObjectPool(CreateFunc create, int limit)
      : ComponentObjectPool(
            std::move(create), [](T& node) { ObjectOf(node).SetActive(true); },
            [](T& node) { ObjectOf(node).SetActive(false); }, [](T& node) { Engine::Destroy(ObjectOf(node)); }, limit) {
  }

  /// The same, with copies of `original`, which must have a `T`, made under `parent`.
  ComponentObjectPool(Engine::Handle<Engine::SceneObject> original, Engine::Handle<Engine::Transform> parent, int limit)
      : ComponentObjectPool([original, parent] { return Copy(*original, parent); }, limit) {}

 private:
  static Engine::SceneObject& ObjectOf(const IComponentObjectPoolNode<T>& node) { return node.GetSceneObject(); }

  static Engine::Handle<T> Copy(const Engine::SceneObject& original, const Engine::Handle<Engine::Transform>& parent) {
    Engine::Require(original.GetComponent<T>());
    return Engine::Instantiate(original, parent).template GetComponent<T>();
  }

  std::shared_ptr<T> Watch(const Engine::Handle<T>& component) {
    Engine::SceneObject& object = ObjectOf(*component);
    auto handler = object.GetComponent<DestroyEventHandler>();
    if (!handler) handler = object.AddComponent<DestroyEventHandler>();

    auto share = component.Share();
    handler->SetDestroyedHandler([weakPool = std::weak_ptr(_self), share] {
      if (const auto pool = weakPool.lock()) (*pool)->Evict(*share);
    });
    return share;
  }

  /// Tells the watches whether the pool is still there.
  const std::shared_ptr<ComponentObjectPool*> _self = std::make_shared<ComponentObjectPool*>(this);
};

}  // namespace Wexlor
