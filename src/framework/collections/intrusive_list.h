#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Quarn::Core::Detail {

/// What `QnLinkedList` and `QnMultipleLinkedList` have in common. `Links` says where an element keeps its links: `Next`
/// and `Prev` give the two slots, and `BeforeHead` what the head has in place of a previous element.
template <class T, class Links>
class IntrusiveList {
 public:
  using NodePtr = std::shared_ptr<T>;

  /// Takes an element's successor before it hands the element out, so the current one may be removed. One that is
  /// removed while it is next in turn is still handed out, and ends the walk.
  class Iterator {
   public:
    using value_type = NodePtr;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const IntrusiveList& list) : _links(list._links), _pending(list.mHead) { ++*this; }

    const NodePtr& operator*() const { return _current; }
    Iterator& operator++() {
      _current = std::exchange(_pending, _pending ? _links.Next(*_pending) : nullptr);
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !_current; }

   private:
    Links _links;
    NodePtr _current;
    NodePtr _pending;
  };

  IntrusiveList(const IntrusiveList&) = delete;
  IntrusiveList& operator=(const IntrusiveList&) = delete;

  int Count() const { return _count; }
  bool IsReadOnly() const { return false; }

  // Adding an element that is still linked throws, and changes neither list.

  void Add(NodePtr node) { AddLast(std::move(node)); }

  void AddFirst(NodePtr node) {
    T& added = Adopt(node);
    (mHead ? _links.Prev(*mHead) : mTail) = &added;
    _links.Prev(added) = _links.BeforeHead(added);
    _links.Next(added) = std::exchange(mHead, std::move(node));
  }

  void AddLast(NodePtr node) {
    if (!mTail) return AddFirst(std::move(node));
    T& added = Adopt(node);
    _links.Prev(added) = mTail;
    _links.Next(*std::exchange(mTail, &added)) = std::move(node);
  }

  /// False for an element that this list does not hold.
  bool Remove(NodePtr node) {
    if (!node || !mHead || !_links.Holds(*mHead, *node)) return false;
    T* const prev = node == mHead ? nullptr : _links.Prev(*node);
    NodePtr next = std::exchange(_links.Next(*node), nullptr);
    if (next) {
      _links.Prev(*next) = prev ? prev : _links.BeforeHead(*next);
    } else {
      mTail = prev;
    }
    (prev ? _links.Next(*prev) : mHead) = std::move(next);
    _links.Prev(*node) = nullptr;
    _links.SetList(*node, nullptr);
    --_count;
    return true;
  }

  template <class Range>
  void RemoveAll(const Range& removeList) {
    for (const NodePtr& node : removeList) Remove(node);
  }

  void Clear() {
    while (mHead) Remove(mHead);
  }

  /// Throws, before it writes anything, unless there is room for all.
  void CopyTo(std::span<NodePtr> array, int arrayIndex) const {
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < _count) {
      throw Engine::OutOfRangeError("The array has no room for the list.");
    }
    for (const NodePtr& node : *this) array[arrayIndex++] = node;
  }

  std::vector<NodePtr> ToArray() const {
    std::vector<NodePtr> array(_count);
    CopyTo(array, 0);
    return array;
  }

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  explicit IntrusiveList(Links links) : _links(links) {}
  ~IntrusiveList() { Clear(); }

 private:
  T& Adopt(const NodePtr& node) {
    T& added = Engine::Require(node);
    if (_links.IsLinked(added)) throw Engine::InvalidOperationError("The element is in a list already.");
    _links.SetList(added, this);
    ++_count;
    return added;
  }

  Links _links;
  NodePtr mHead;
  T* mTail = nullptr;
  int _count = 0;
};

}  // namespace Quarn::Core::Detail
