#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/scene_object.h"

// QnTemplatePool::Initialize();
// QnTemplatePool::CreatePool(key, sparkTemplate.Root().GetComponent<Spark>(), 16, /*isLimited=*/false);
// const Handle<Spark> spark = QnTemplatePool::Issue<Spark>(key);
// QnTemplatePool::Return(spark);
//
// Pools of copies of a template, by a key of the caller's choice. An instance is free while its object is inactive,
// however it came to be so. All but `Return` and `Dispose` throw unless the registry is initialised.
namespace Quarn::Core::QnTemplatePool {

/// The instances of one template. It forgets those that other code destroys. Hold it in a `std::shared_ptr`.
class Pool final : public Engine::IDisposable, public std::enable_shared_from_this<Pool> {
 public:
  /// A limited pool never holds more than `maxCount` instances. Any other is trimmed down to that many.
  void Initialize(Engine::Handle<Engine::Component> original, int maxCount, bool isLimited);
  /// Destroys the instances, issued ones too, and ends a warm routine.
  void Dispose() override;

  /// Makes `count` free instances, `createSpan` + 1 in each frame.
  Engine::Routine Warm(int count, int createSpan);

  /// An activated instance: a free one, or else a new one. Empty if a limited pool has none to spare, and if the
  /// instances are not `T`s.
  template <class T = Engine::Component>
  Engine::Handle<T> Issue() {
    if (!mTemplate.As<T>() && mTemplate) return nullptr;
    Engine::Handle<T> instance = FindUnused<T>();
    if (!instance && HasRoom()) instance = CreateAndAddComponent<T>();
    if (instance) instance.template As<Engine::Component>()->Owner().SetActive(true);
    return instance;
  }

  void OnUpdate(bool execTrim) {
    if (execTrim) Trim();
  }
  /// Destroys surplus free instances, the oldest first.
  void Trim();

  /// A new free instance at the world's origin.
  template <class T = Engine::Component>
  Engine::Handle<T> CreateAndAddComponent() {
    return Create().As<T>();
  }

  void DestroyAndRemoveComponent(Engine::Handle<Engine::Component> component);

  /// The search goes on from where the last one ended.
  template <class T = Engine::Component>
  Engine::Handle<T> FindUnused() {
    return FindFree().As<T>();
  }

 private:
  Engine::Handle<Engine::Component> Create();
  Engine::Handle<Engine::Component> FindFree();
  void ForgetDestroyed();
  bool HasRoom() const;

  Engine::Handle<Engine::Component> mTemplate;
  std::vector<Engine::Handle<Engine::Component>> mInstances;
  std::vector<Engine::Handle<Engine::Component>> mRemoves;
  size_t mIssueIndex = 0;
  int mMaxCount = 0;
  bool mIsLimited = false;
  bool _isDisposed = false;
};

/// Deletes any pools that there are.
void Initialize();
void Dispose();

/// Null for a key without a pool.
std::shared_ptr<Pool> FindPool(int key);
inline bool IsCreated(int key) { return FindPool(key) != nullptr; }

/// Instances are copies of the object that `original` is on. Does nothing if the key has a pool.
void CreatePool(int key, Engine::Handle<Engine::Component> original, int maxCount, bool isLimited);
void DeletePool(int key);
void DeleteAllPool();

/// Ends at once for a key without a pool.
Engine::Routine Warm(int key, int count, int createSpan);

/// Empty for a key without a pool.
template <class T>
Engine::Handle<T> Issue(int key) {
  const auto pool = FindPool(key);
  return pool ? pool->Issue<T>() : nullptr;
}

/// Makes the component's object an inactive root, with the local placement that it had.
void Return(const Engine::Handle<Engine::Component>& component);

/// To be called once a frame. Each call trims the next pool, in the order of their keys.
void OnUpdate();

}  // namespace Quarn::Core::QnTemplatePool
