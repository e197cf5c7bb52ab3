/*
 * Keeps each key's values in a collection of its own inside a hash map, with a running total of
 * all values. Single adds and removals go through `AddTo` and `RemoveFrom`, which adjust `_count`;
 * removing a whole key subtracts its collection's size. The predicate removals first gather what
 * is to go in member lists and then remove it, so they do not erase from what they are walking.
 * The two final classes fix the collection as a hash set or a vector.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"

namespace Quarn::Core {

/// A map from a key to a collection of values. A key goes when its last value does. Keys come in no particular order,
/// and neither a walk nor a predicate may change the map.
template <class TKey, class TValue, class TListCollection>
class QnMultipleDictionary {
  using Map = std::unordered_map<TKey, TListCollection>;

 public:
  using Pair = std::pair<TKey, TValue>;

  static constexpr int InvalidNumber = -1;

  /// Gives every pair of a key and one of its values.
  class Iterator {
   public:
    using value_type = Pair;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const Map& map) : _key(map.begin()), _end(map.end()) { FindValue(); }

    Pair operator*() const { return {_key->first, *_value}; }
    // Must not be called at the end. With a: [1, 2], b: [] and c: [3] met in that order, it goes
    // from (a, 2) past b to (c, 3).
    Iterator& operator++() {
      if (++_value == _key->second.end()) {
        ++_key;
        FindValue();
      }
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _key == _end; }

   private:
    void FindValue() {
      while (_key != _end && _key->second.empty()) ++_key;
      if (_key != _end) _value = _key->second.begin();
    }

    Map::const_iterator _key;
    Map::const_iterator _end;
    TListCollection::const_iterator _value;
  };

  explicit QnMultipleDictionary(int capacity) {
    // Checked before `reserve` turns it into an unsigned size, where -1 would be huge. The room is
    // for keys, not values.
    if (capacity < 0) throw Engine::OutOfRangeError("The capacity is negative.");
    mInternalDictionary.reserve(capacity);
  }

  /// The number of values.
  int Count() const { return _count; }
  bool IsReadOnly() const { return false; }

  void Add(const TKey& key, const TValue& value) { AddTo(mInternalDictionary[key], value); }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  /// An empty collection still makes the key present.
  template <std::ranges::input_range Collection>
    requires(!std::convertible_to<const Collection&, TValue>)
  void Add(const TKey& key, const Collection& collection) {
    // It may be the key's own collection.
    const std::vector<TValue> added(std::ranges::begin(collection), std::ranges::end(collection));
    TListCollection& values = mInternalDictionary[key];
    for (const TValue& value : added) AddTo(values, value);
  }

  bool Contains(const TKey& key, const TValue& value) const {
    const TListCollection* values = Find(key);
    return values && Holds(*values, value);
  }
  bool Contains(const Pair& pair) const { return Contains(pair.first, pair.second); }
  bool ContainsKey(const TKey& key) const { return mInternalDictionary.contains(key); }
  // A view of the live map, not a copy, so it must not outlive the map.
  auto Keys() const { return std::views::keys(mInternalDictionary); }

  // If several keys hold the value, the map's order decides which one is returned.
  TKey FindKey(const TValue& value, TKey invalidKey) const {
    for (const auto& [key, values] : mInternalDictionary) {
      if (Holds(values, value)) return key;
    }
    return invalidKey;
  }

  std::vector<TKey> FindKeys(const TValue& value) const {
    std::vector<TKey> keys;
    keys.reserve(mInternalDictionary.size());
    for (const auto& [key, values] : mInternalDictionary) {
      if (Holds(values, value)) keys.push_back(key);
    }
    return keys;
  }

  bool Remove(const TKey& key) {
    // One lookup tells both whether the key was there and how many values go with it. A key with
    // an empty collection takes nothing off the count but still gives true.
    const auto removed = mInternalDictionary.extract(key);
    if (removed) _count -= static_cast<int>(removed.mapped().size());
    return !removed.empty();
  }

  /// Takes out the first occurrence.
  bool Remove(const TKey& key, const TValue& value) {
    const auto entry = mInternalDictionary.find(key);
    if (entry == mInternalDictionary.end() || !RemoveFrom(entry->second, value)) return false;
    if (entry->second.empty()) mInternalDictionary.erase(entry);
    return true;
  }
  bool Remove(const Pair& pair) { return Remove(pair.first, pair.second); }

  /// If the predicate throws, nothing is removed.
  template <std::predicate<const TValue&> Predicate>
  void Remove(const TKey& key, Predicate predicate) {
    const auto entry = mInternalDictionary.find(key);
    if (entry == mInternalDictionary.end()) return;
    // Without this, values gathered before a throw would be removed by the next call.
    const Engine::ScopeExit done([this] { mRemoveValues.clear(); });
    for (const TValue& value : entry->second) {
      if (predicate(value)) mRemoveValues.push_back(value);
    }
    // For a list [1, 2, 1] and a test for 1, the gathered values are 1 and 1. Each takes out the
    // first 1 left, so [2] remains and the count drops by two.
    for (const TValue& value : mRemoveValues) RemoveFrom(entry->second, value);
    // Also drops a key whose collection was empty from the start.
    if (entry->second.empty()) mInternalDictionary.erase(entry);
  }

  template <std::predicate<const TValue&> Predicate>
  void Remove(Predicate predicate) {
    const Engine::ScopeExit done([this] { mRemoveKeys.clear(); });
    // Copied because the call below may erase the key's entry, which would break a walk of the
    // map.
    for (const auto& [key, values] : mInternalDictionary) mRemoveKeys.push_back(key);
    // Passed by reference, so a predicate with state keeps it from key to key. If it throws,
    // removals from earlier keys stand.
    for (const TKey& key : mRemoveKeys) Remove(key, std::ref(predicate));
  }

  std::vector<TValue> ToArray() const {
    std::vector<TValue> array;
    array.reserve(_count);
    for (const auto& [key, values] : mInternalDictionary) array.insert(array.end(), values.begin(), values.end());
    return array;
  }

  void Clear() {
    mInternalDictionary.clear();
    _count = 0;
  }

  Iterator begin() const { return Iterator(mInternalDictionary); }
  std::default_sentinel_t end() const { return {}; }

  // What a plain dictionary has, and makes no sense for several values to a key.
  [[noreturn]] TValue& operator[](const TKey&) const { throw Engine::NotImplementedError(); }
  [[noreturn]] const TValue* TryGetValue(const TKey&) const { throw Engine::NotImplementedError(); }
  [[noreturn]] std::vector<TValue> Values() const { throw Engine::NotImplementedError(); }
  [[noreturn]] void CopyTo(std::span<Pair>, int) const { throw Engine::NotImplementedError(); }

 protected:
  // A rehash does not move the entries of an `unordered_map`, so the pointer survives the adding
  // of other keys.
  const TListCollection* Find(const TKey& key) const {
    const auto entry = mInternalDictionary.find(key);
    return entry == mInternalDictionary.end() ? nullptr : &entry->second;
  }

 private:
  // Uses the collection's own `find` if it has one, as a hash set does; a vector has none and is
  // scanned with ==.
  static auto Locate(const TListCollection& values, const TValue& value) {
    if constexpr (requires { values.find(value); }) {
      return values.find(value);
    } else {
      return std::ranges::find(values, value);
    }
  }

  static bool Holds(const TListCollection& values, const TValue& value) {
    return Locate(values, value) != values.end();
  }

  void AddTo(TListCollection& values, const TValue& value) {
    // The size tells whether the value went in. Adding 5 to the set {5} leaves it at 1, so the
    // count stays; adding 5 to the list [5] gives [5, 5] and counts one more.
    const size_t before = values.size();
    values.insert(values.end(), value);
    if (values.size() > before) ++_count;
  }

  // Takes out one occurrence and may leave the collection empty; erasing the key is then up to the
  // caller.
  bool RemoveFrom(TListCollection& values, const TValue& value) {
    const auto found = Locate(values, value);
    if (found == values.end()) return false;
    values.erase(found);
    --_count;
    return true;
  }

  Map mInternalDictionary;
  // Working space of the predicate removals, empty between calls. Keys and values need separate
  // lists, since `mRemoveValues` is cleared after each key.
  std::vector<TKey> mRemoveKeys;
  std::vector<TValue> mRemoveValues;
  int _count = 0;
};

/// Holds a value once for each key.
template <class TKey, class TValue>
class QnDictionaryHashSet final : public QnMultipleDictionary<TKey, TValue, std::unordered_set<TValue>> {
 public:
  using QnDictionaryHashSet::QnMultipleDictionary::QnMultipleDictionary;

  /// Null for an absent key. Valid until the key is removed.
  const std::unordered_set<TValue>* GetValueCollection(const TKey& key) const { return this->Find(key); }
};

/// Keeps a key's values in the order they were added, duplicates too.
template <class TKey, class TValue>
class QnDictionaryList final : public QnMultipleDictionary<TKey, TValue, std::vector<TValue>> {
 public:
  using QnDictionaryList::QnMultipleDictionary::QnMultipleDictionary;

  /// Null for an absent key. Valid until the key is removed.
  const std::vector<TValue>* GetValueCollection(const TKey& key) const { return this->Find(key); }
};

}  // namespace Quarn::Core
