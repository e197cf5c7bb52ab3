#pragma once

#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kesto::Brackle {

/// A map that is walked in the order of its slots. A new value takes the slot that was freed last, or else a new one at
/// the end. It must not change during a walk.
template <class Key, class Value>
class SlotMap {
 public:
  class Iterator {
   public:
    using Slot = typename std::vector<std::optional<Value>>::const_iterator;

    Iterator(Slot slot, Slot end) : _slot(slot), _end(end) { SkipFreeSlots(); }

    const Value& operator*() const { return **_slot; }
    Iterator& operator++() {
      ++_slot;
      SkipFreeSlots();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return _slot == _end; }

   private:
    void SkipFreeSlots() {
      while (_slot != _end && !*_slot) ++_slot;
    }

    Slot _slot;
    Slot _end;
  };

  int Count() const { return static_cast<int>(_slotByKey.size()); }
  Iterator begin() const { return {_slots.begin(), _slots.end()}; }
  std::default_sentinel_t end() const { return {}; }

  /// Null without the key. Valid until the map next changes.
  const Value* Find(const Key& key) const {
    const auto found = _slotByKey.find(key);
    return found == _slotByKey.end() ? nullptr : &*_slots[found->second];
  }

  /// Does nothing if the key is there.
  void Add(const Key& key, Value value) {
    if (!_slotByKey.emplace(key, _freeSlots.empty() ? _slots.size() : _freeSlots.back()).second) return;
    if (_freeSlots.empty()) {
      _slots.emplace_back(std::move(value));
    } else {
      _slots[_freeSlots.back()] = std::move(value);
      _freeSlots.pop_back();
    }
  }

  std::optional<Value> Remove(const Key& key) {
    const auto entry = _slotByKey.extract(key);
    if (!entry) return std::nullopt;
    _freeSlots.push_back(entry.mapped());
    return std::exchange(_slots[entry.mapped()], std::nullopt);
  }

  void Clear() {
    _slotByKey.clear();
    _freeSlots.clear();
    _slots.clear();
  }

 private:
  std::vector<std::optional<Value>> _slots;
  std::vector<size_t> _freeSlots;
  std::unordered_map<Key, size_t> _slotByKey;
};

}  // namespace Kesto::Brackle
