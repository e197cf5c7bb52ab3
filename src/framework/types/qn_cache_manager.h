#pragma once

#include <utility>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "framework/types/qn_cache.h"

namespace Quarn::Core {

/// A cache for one thread. A permanent value never leaves it, and only `AddOrReference` counts its users.
template <class TKey, class TValue>
class QnCacheManager final : public IQnCacheManager<TKey, TValue>, public Engine::IDisposable {
 public:
  int Count() const override { return static_cast<int>(mCache.size()); }
  std::shared_ptr<TValue> Get(const TKey& key) const override { return mCache.Get(key); }
  std::vector<std::shared_ptr<TValue>> Gets(std::span<const TKey> keys) const override { return mCache.Gets(keys); }
  std::vector<std::shared_ptr<TValue>> GetAll() const override { return mCache.GetAll(); }

  std::shared_ptr<TValue> Reference(const TKey& key) override {
    auto value = Get(key);
    if (value && !value->IsPermanently()) ++value->Context().ReferenceCount;
    return value;
  }

  QnAddOrReferenceResult AddOrReference(const TKey& key, std::shared_ptr<TValue> value) override {
    if (!key.IsValid()) return QnAddOrReferenceResult::Failed;
    if (const auto cached = Get(key)) {
      ++cached->Context().ReferenceCount;
      return QnAddOrReferenceResult::Reference;
    }
    ++Engine::Require(value).Context().ReferenceCount;
    mCache.emplace(key, std::move(value));
    return QnAddOrReferenceResult::Add;
  }

  std::shared_ptr<TValue> Remove(const TKey& key) override {
    auto value = Get(key);
    if (!value || value->IsPermanently() || --value->Context().ReferenceCount > 0) return nullptr;
    mCache.erase(key);
    return value;
  }

  std::shared_ptr<TValue> ForceRemove(const TKey& key) override {
    auto value = Get(key);
    if (!value || value->IsPermanently()) return nullptr;
    mCache.erase(key);
    return value;
  }

  void Dispose() override {
    // A value's destructor may come back to the cache, which must be empty by then.
    const auto released = std::exchange(mCache, {});
  }

 private:
  Detail::CacheEntries<TKey, TValue> mCache;
};

}  // namespace Quarn::Core
