#pragma once

#include <any>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "engine/core/errors.h"

namespace Wexlor::Collections {

template <class T>
class SelfLinkedList;

/// The links of one element; all null while it is in no list.
template <class T>
struct SelfLinkedListNodeInfo {
  SelfLinkedList<T>* List = nullptr;
  T* Next = nullptr;
  T* Prev = nullptr;

  void Invalidate() { *this = {}; }
};

template <class T>
class ISelfLinkedListNode {
 public:
  virtual ~ISelfLinkedListNode() = default;
  virtual SelfLinkedListNodeInfo<T>& NodeInfo() = 0;

  T* GetNextNode() { return NodeInfo().Next; }
  T* GetPrevNode() { return NodeInfo().Prev; }
};

/// The base of a `T` that carries its own links. It leaves its list when it dies.
template <class T>
class SelfLinkedListNodeBase : public ISelfLinkedListNode<T> {
 public:
  SelfLinkedListNodeBase() = default;
  SelfLinkedListNodeBase(const SelfLinkedListNodeBase&) = delete;
  SelfLinkedListNodeBase& operator=(const SelfLinkedListNodeBase&) = delete;
  ~SelfLinkedListNodeBase() override {
    if (_nodeInfo.List) _nodeInfo.List->Unlink(_nodeInfo);
  }

  SelfLinkedListNodeInfo<T>& NodeInfo() final { return _nodeInfo; }

 private:
  SelfLinkedListNodeInfo<T> _nodeInfo;
};

/// A doubly linked list of elements that carry their own links, and so are in one list at most. It owns nothing,
/// allocates nothing, and knows its members without a search.
template <class T>
class SelfLinkedList {
 public:
  /// Takes the successor before it hands an element out, so the current element may be removed or destroyed.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const SelfLinkedList& list) : _list(&list), _pending(list._first) { ++*this; }

    T& operator*() const { return *_current; }
    Iterator& operator++() {
      _current = _pending;
      _pending = _current && Links(*_current).Next != _list->_first ? Links(*_current).Next : nullptr;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !_current; }

   private:
    const SelfLinkedList* _list;
    T* _current = nullptr;
    T* _pending;
  };

  SelfLinkedList() = default;
  explicit SelfLinkedList(std::span<T* const> nodes) : SelfLinkedList() {
    for (T* node : nodes) AddLast(Engine::Require(node));
  }
  SelfLinkedList(const SelfLinkedList&) = delete;
  SelfLinkedList& operator=(const SelfLinkedList&) = delete;
  ~SelfLinkedList() { Clear(); }

  T* First() const { return _first; }
  T* Last() const { return _last; }
  int Count() const { return _count; }
  bool IsReadOnly() const { return false; }
  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  // An element that is in a list already, or an anchor that is not in this one, is an `InvalidOperationError`.

  void Add(T& item) { AddLast(item); }
  T& AddFirst(T& newNode) { return Link(newNode, nullptr, _first); }
  T& AddLast(T& newNode) { return Link(newNode, _last, nullptr); }
  T& AddBefore(T& node, T& newNode) { return Link(newNode, Anchor(node).Prev, &node); }
  T& AddAfter(T& node, T& newNode) { return Link(newNode, &node, Anchor(node).Next); }

  bool Contains(T* node) const { return node && Links(*node).List == this; }

  bool Remove(T* node) {
    if (!Contains(node)) return false;
    Unlink(Links(*node));
    return true;
  }

  void Clear() {
    while (_first) Unlink(Links(*_first));
  }

  /// The first element that matches, or null.
  template <class Predicate>
  T* Find(Predicate match) const {
    for (T& node : *this) {
      if (match(node)) return &node;
    }
    return nullptr;
  }

  void CopyTo(std::span<T*> array, size_t index) const { CopyPointers(array, index); }
  /// Each is a `T*`.
  void CopyTo(std::span<std::any> array, size_t index) const { CopyPointers(array, index); }

 private:
  friend class SelfLinkedListNodeBase<T>;
  using Info = SelfLinkedListNodeInfo<T>;

  static Info& Links(ISelfLinkedListNode<T>& node) { return node.NodeInfo(); }

  Info& Anchor(T& node) const {
    if (!Contains(&node)) throw Engine::InvalidOperationError("The anchor is not in this list.");
    return Links(node);
  }

  T& Link(T& node, T* previous, T* next) {
    if (Links(node).List) throw Engine::InvalidOperationError("Cannot add because it is already managed in the list.");
    Links(node) = {this, next, previous};
    (previous ? Links(*previous).Next : _first) = &node;
    (next ? Links(*next).Prev : _last) = &node;
    ++_count;
    return node;
  }

  void Unlink(Info& links) {
    (links.Prev ? Links(*links.Prev).Next : _first) = links.Next;
    (links.Next ? Links(*links.Next).Prev : _last) = links.Prev;
    links.Invalidate();
    --_count;
  }

  template <class Target>
  void CopyPointers(std::span<Target> array, size_t index) const {
    if (index > array.size() || array.size() - index < static_cast<size_t>(_count)) {
      throw Engine::OutOfRangeError("There is no room.");
    }
    for (T& node : *this) array[index++] = &node;
  }

  T* _first = nullptr;
  T* _last = nullptr;
  int _count = 0;
};

}  // namespace Wexlor::Collections
