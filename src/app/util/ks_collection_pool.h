#pragma once

#include <queue>
#include <stack>
#include <string>

#include "app/kesto.h"
#include "engine/core/object_pool.h"
#include "engine/core/process_state.h"

namespace Kesto::Core {

/// The process's pool of one kind of collection. Stacks, queues and texts come back empty; any other kind comes back as
/// it was released, unless `Setup` says what to do with it.
template <class TCollection>
class KsCollectionPool {
 public:
  static std::shared_ptr<TCollection> Get() { return State().mPool.Get(); }
  /// Goes back by itself at the end of its scope.
  static auto GetScoped() { return State().mPool.Rent(); }
  static void Release(std::shared_ptr<TCollection> collection) { State().mPool.Release(std::move(collection)); }

  static void Setup(std::function<void(TCollection&)> onRelease) { State().mActionOnRelease = std::move(onRelease); }

 private:
  static void Reset(TCollection& collection) {
    if constexpr (std::same_as<TCollection, std::string>) {
      collection.clear();
    } else if constexpr (requires { collection.pop(); }) {
      while (!collection.empty()) collection.pop();
    }
  }

  struct Shared {
    std::function<void(TCollection&)> mActionOnRelease = Reset;
    ObjectPool<TCollection> mPool{{.create = [] { return std::make_shared<TCollection>(); },
                                   .onRelease =
                                       [this](TCollection& collection) {
                                         if (mActionOnRelease) mActionOnRelease(collection);
                                       }}};
  };

  static Shared& State() { return ProcessState<Shared>(); }
};

using KsStringBuilderPool = KsCollectionPool<std::string>;

template <class T>
using StackPool = KsCollectionPool<std::stack<T>>;

template <class T>
using QueuePool = KsCollectionPool<std::queue<T>>;

}  // namespace Kesto::Core
