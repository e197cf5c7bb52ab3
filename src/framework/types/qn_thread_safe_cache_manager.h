#pragma once

#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "framework/types/qn_cache.h"

namespace Quarn::Core {

/// A cache for any number of threads. Readers wait only while an entry is really being added or taken out. Unlike
/// `QnCacheManager`, it treats a permanent value like any other.
template <class TKey, class TValue>
class QnThreadSafeCacheManager final : public IQnCacheManager<TKey, TValue>, public Engine::IDisposable {
 public:
  int Count() const override {
    const std::shared_lock reading(mLockObject);
    return static_cast<int>(mCache.size());
  }

  std::shared_ptr<TValue> Get(const TKey& key) const override {
    const std::shared_lock reading(mLockObject);
    return mCache.Get(key);
  }

  std::vector<std::shared_ptr<TValue>> Gets(std::span<const TKey> keys) const override {
    const std::shared_lock reading(mLockObject);
    return mCache.Gets(keys);
  }

  std::vector<std::shared_ptr<TValue>> GetAll() const override {
    const std::shared_lock reading(mLockObject);
    return mCache.GetAll();
  }

  std::shared_ptr<TValue> Reference(const TKey& key) override {
    const std::shared_lock reading(mLockObject);
    auto value = mCache.Get(key);
    if (value) ++CountOf(*value);
    return value;
  }

  QnAddOrReferenceResult AddOrReference(const TKey& key, std::shared_ptr<TValue> value) override {
    if (!key.IsValid()) return QnAddOrReferenceResult::Failed;
    const std::scoped_lock upgradeable(_upgradeLock);
    if (const auto cached = mCache.Get(key)) {
      ++CountOf(*cached);
      return QnAddOrReferenceResult::Reference;
    }
    const std::scoped_lock writing(mLockObject);
    ++CountOf(Engine::Require(value));
    mCache.emplace(key, std::move(value));
    return QnAddOrReferenceResult::Add;
  }

  std::shared_ptr<TValue> Remove(const TKey& key) override {
    const std::scoped_lock upgradeable(_upgradeLock);
    auto value = mCache.Get(key);
    if (!value || --CountOf(*value) > 0) return nullptr;
    const std::scoped_lock writing(mLockObject);
    // A reader may have referenced the value again before the write lock was ours.
    if (CountOf(*value) > 0) return nullptr;
    mCache.erase(key);
    return value;
  }

  std::shared_ptr<TValue> ForceRemove(const TKey& key) override {
    const std::scoped_lock upgradeable(_upgradeLock);
    auto value = mCache.Get(key);
    if (!value) return nullptr;
    const std::scoped_lock writing(mLockObject);
    mCache.erase(key);
    return value;
  }

  void Dispose() override {
    // Declared first, so that the values are let go of after the locks.
    Detail::CacheEntries<TKey, TValue> released;
    const std::scoped_lock upgradeable(_upgradeLock);
    const std::scoped_lock writing(mLockObject);
    released.swap(mCache);
  }

 private:
  static std::atomic_ref<int32_t> CountOf(TValue& value) { return std::atomic_ref(value.Context().ReferenceCount); }

  // The map changes only under both locks, taken in this order, so either one is enough to read it.
  std::mutex _upgradeLock;
  mutable std::shared_mutex mLockObject;
  Detail::CacheEntries<TKey, TValue> mCache;
};

}  // namespace Quarn::Core
