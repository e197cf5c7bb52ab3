#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Quarn::Core {

/// An array that never changes, shared by its copies and its iterators. A walk over one is safe whatever it calls, even
/// if that replaces or drops the snapshot, and allocates nothing.
template <class T>
class Snapshot {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::shared_ptr<const std::vector<T>> items) : _items(std::move(items)) {}

    const T& operator*() const { return (*_items)[_index]; }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    void operator++(int) { ++_index; }
    bool operator==(std::default_sentinel_t) const { return !_items || _index == _items->size(); }

   private:
    std::shared_ptr<const std::vector<T>> _items;
    size_t _index = 0;
  };

  Snapshot() = default;
  explicit Snapshot(std::vector<T> items) : _items(std::make_shared<const std::vector<T>>(std::move(items))) {}

  size_t size() const { return _items ? _items->size() : 0; }
  Iterator begin() const { return Iterator(_items); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() const { return _items ? *_items : std::vector<T>(); }

 private:
  std::shared_ptr<const std::vector<T>> _items;
};

}  // namespace Quarn::Core
