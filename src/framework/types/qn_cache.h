#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quarn::Core {

/// A key also needs `==` and a `std::hash`.
class IQnCacheKey {
 public:
  virtual ~IQnCacheKey() = default;
  /// An invalid key is in no cache, and cannot be added to one.
  virtual bool IsValid() const = 0;
};

/// The count of users that a cached value carries, and that a cache changes in place.
struct QnCacheContext {
  int32_t ReferenceCount = 0;

  std::string ToString() const { return std::to_string(ReferenceCount); }
};

/// A value that carries its own count of users, for a cache to change.
class IQnCacheValue {
 public:
  virtual ~IQnCacheValue() = default;
  virtual QnCacheContext& Context() = 0;
  virtual bool IsPermanently() const = 0;
};

/// Whether `AddOrReference` put the given value in, counted a user of the one already there, or did neither.
enum class QnAddOrReferenceResult { Failed = 0, Add = 1, Reference = 2 };

/// Values by key, each of which stays until its last user has removed it. A cache never disposes a value: it hands the
/// value to whoever removes it. A lookup that misses gives null.
template <std::derived_from<IQnCacheKey> TKey, std::derived_from<IQnCacheValue> TValue>
class IQnCacheManager {
 public:
  virtual ~IQnCacheManager() = default;

  virtual int Count() const = 0;
  virtual std::shared_ptr<TValue> Get(const TKey& key) const = 0;
  /// One slot for each key, or none at all while the cache is empty.
  virtual std::vector<std::shared_ptr<TValue>> Gets(std::span<const TKey> keys) const = 0;
  virtual std::vector<std::shared_ptr<TValue>> GetAll() const = 0;

  /// `Get`, counting one more user.
  virtual std::shared_ptr<TValue> Reference(const TKey& key) = 0;
  /// Counts one more user of the value under the key, which is the given one only if there was none.
  virtual QnAddOrReferenceResult AddOrReference(const TKey& key, std::shared_ptr<TValue> value) = 0;
  /// Counts one user less, and gives the value if that took it out of the cache.
  virtual std::shared_ptr<TValue> Remove(const TKey& key) = 0;
  /// Takes the value out whatever its count.
  virtual std::shared_ptr<TValue> ForceRemove(const TKey& key) = 0;
};

namespace Detail {

/// The lookups that both caches make.
template <class TKey, class TValue>
struct CacheEntries : std::unordered_map<TKey, std::shared_ptr<TValue>> {
  std::shared_ptr<TValue> Get(const TKey& key) const {
    const auto found = key.IsValid() ? this->find(key) : this->end();
    return found == this->end() ? nullptr : found->second;
  }

  std::vector<std::shared_ptr<TValue>> Gets(std::span<const TKey> keys) const {
    std::vector<std::shared_ptr<TValue>> values;
    if (this->empty()) return values;
    values.reserve(keys.size());
    for (const TKey& key : keys) values.push_back(Get(key));
    return values;
  }

  std::vector<std::shared_ptr<TValue>> GetAll() const {
    std::vector<std::shared_ptr<TValue>> values;
    values.reserve(this->size());
    for (const auto& [key, value] : *this) values.push_back(value);
    return values;
  }
};

}  // namespace Detail
}  // namespace Quarn::Core
