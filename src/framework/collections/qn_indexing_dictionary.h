#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/errors.h"

namespace Quarn::Core {

/// Gives every distinct key an index, from 0 in the order of first addition.
template <class TKey>
class QnIndexingDictionary {
 public:
  /// The keys' own ordering.
  struct Comparer {
    static const Comparer Instance;

    /// Negative, zero or positive.
    int Compare(const TKey& x, const TKey& y) const { return x < y ? -1 : y < x ? 1 : 0; }
  };

  explicit QnIndexingDictionary(int capacity) {
    if (capacity < 0) throw Engine::OutOfRangeError("The capacity is negative.");
    mDictionary.reserve(capacity);
  }

  int Count() const { return static_cast<int>(mKeys.size()); }

  /// The key's index, new or not.
  int Add(const TKey& key) {
    const auto [entry, isNew] = mDictionary.try_emplace(key, Count());
    if (isNew) mKeys.push_back(key);
    return entry->second;
  }

  template <class List>
  void AddRange(const List& list) {
    for (const TKey& key : list) Add(key);
  }

  /// -1 for an unknown key.
  int GetIndex(const TKey& key) const { return TryGetIndex(key).value_or(-1); }

  std::optional<int> TryGetIndex(const TKey& key) const {
    const auto found = mDictionary.find(key);
    return found == mDictionary.end() ? std::nullopt : std::optional(found->second);
  }

  /// Each key at its index.
  const std::vector<TKey>& GetKeys() const { return mKeys; }

  void Clear() {
    mDictionary.clear();
    mKeys.clear();
  }

 private:
  std::unordered_map<TKey, int> mDictionary;
  std::vector<TKey> mKeys;
};

template <class TKey>
const typename QnIndexingDictionary<TKey>::Comparer QnIndexingDictionary<TKey>::Comparer::Instance{};

}  // namespace Quarn::Core
