#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/process_state.h"
#include "foundation/core/recyclable_pool.h"

// const auto event = RecyclableAllocator<>::Allocate<ShotEvent>();
// event->Execute();
// event->Dispose();
namespace Wexlor {

/// A family of pools, one for each recyclable type. Each `TTag` is a family of its own.
template <class TTag = void>
class RecyclableAllocator {
 public:
  static constexpr int DefaultWarningThreshold = 4;

  /// Empties all the family's pools when it is disposed.
  class Scope final : public Engine::IDisposable {
   public:
    template <class T>
    std::shared_ptr<T> Allocate() const {
      return RecyclableAllocator::Allocate<T>();
    }

    bool IsDisposed() const { return _isDisposed; }
    void Dispose() override {
      _isDisposed = true;
      ClearAllCache();
    }

   private:
    friend class RecyclableAllocator;
    bool _isDisposed = true;
  };

  template <class T>
  static std::shared_ptr<T> Allocate() {
    return PoolOf<T>().Rent();
  }

  template <class T>
  static void ClearCache() {
    PoolOf<T>().ClearCache();
  }

  template <class T>
  static void SetWarningThreshold(int threshold) {
    PoolOf<T>().AllocationWarningThreshold = threshold;
  }

  /// In the order in which the pools were made.
  static void ClearAllCache() {
    for (const auto clear : std::vector(Engine::ProcessState<Family>().clearActions)) clear();
  }

  /// The family has one scope, which this opens again.
  static std::shared_ptr<Scope> CreateScope() {
    const auto& scope = Engine::ProcessState<Family>().scope;
    scope->_isDisposed = false;
    return scope;
  }

 private:
  struct Family {
    std::vector<void (*)()> clearActions;
    std::shared_ptr<Scope> scope = std::make_shared<Scope>();
  };

  template <class T>
  struct InternalPool {
    RecyclablePool<T> pool;

    InternalPool() {
      pool.AllocationWarningThreshold = DefaultWarningThreshold;
      Engine::ProcessState<Family>().clearActions.push_back(&ClearCache<T>);
    }
  };

  template <class T>
  static RecyclablePool<T>& PoolOf() {
    return Engine::ProcessState<InternalPool<T>>().pool;
  }
};

}  // namespace Wexlor
