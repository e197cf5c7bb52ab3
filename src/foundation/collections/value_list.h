#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Wexlor::Collections {

/// A growable array of records that are changed where they lie. Its spare slots hold default values, and its capacity
/// never shrinks. A reference to a slot lasts until the list next grows.
template <class T>
class ValueList {
 public:
  /// Allocates nothing yet.
  ValueList() = default;
  explicit ValueList(int capacity) { EnsureCapacity(capacity); }

  int Count() const { return _count; }
  int Capacity() const { return static_cast<int>(_items.size()); }
  /// Grows to exactly that.
  void SetCapacity(int capacity) {
    if (capacity < 0 && _items.empty()) throw Engine::OutOfRangeError("A capacity cannot be negative.");
    if (capacity > Capacity()) _items.resize(capacity);
  }

  /// Reaches the spare slots too.
  T& operator[](int index) { return _items[Checked(index)]; }
  const T& operator[](int index) const { return _items[Checked(index)]; }

  T& Add(T item = {}) {
    EnsureCapacity(_count + 1);
    return _items[_count++] = std::move(item);
  }

  void Resize(int size) {
    if (size < 0) throw Engine::OutOfRangeError("A size cannot be negative.");
    SetCapacity(size);
    for (int index = std::exchange(_count, size); index-- > size;) _items[index] = {};
  }

  void Clear() { Resize(0); }

  /// All slots, and how many of them are in use.
  std::pair<std::span<T>, int> Deconstruct() { return {_items, _count}; }

 private:
  static constexpr int FirstCapacity = 4;

  void EnsureCapacity(int min) {
    if (_items.empty() || Capacity() < min) SetCapacity(std::max(min, _items.empty() ? FirstCapacity : 2 * Capacity()));
  }

  size_t Checked(int index) const {
    if (_items.empty()) Engine::ThrowMissingReference();
    if (index < 0 || index >= Capacity()) throw Engine::OutOfRangeError("The list has no such slot.");
    return index;
  }

  std::vector<T> _items;
  int _count = 0;
};

}  // namespace Wexlor::Collections
