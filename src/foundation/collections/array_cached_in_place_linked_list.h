#pragma once

#include "foundation/collections/in_place_linked_list.h"

namespace Wexlor::Collections::Internal {

/// An `InPlaceLinkedList` with a snapshot of its nodes in an array, which is rebuilt only after a change.
template <std::derived_from<IInPlaceLinkedListNode> T>
class ArrayCachedInPlaceLinkedList {
 public:
  using NodePtr = std::shared_ptr<T>;

  int Count() const { return _linkedList.Count(); }
  NodePtr First() const { return _linkedList.First(); }
  NodePtr Last() const { return _linkedList.Last(); }
  NodePtr GetNextFor(const NodePtr& node) const { return _linkedList.GetNextFor(node); }
  NodePtr GetPreviousFor(const NodePtr& node) const { return _linkedList.GetPreviousFor(node); }

  void AddFirst(const NodePtr& node) {
    _linkedList.AddFirst(node);
    _isDirty = true;
  }

  void AddLast(NodePtr node) {
    _linkedList.AddLast(std::move(node));
    _isDirty = true;
  }

  void Remove(NodePtr node) {
    _linkedList.Remove(std::move(node));
    _isDirty = true;
  }

  /// The array keeps its nodes in memory until they are overwritten, or until `ClearCache`.
  void Clear() {
    _linkedList.Clear();
    _cachedArrayLength = 0;
    _isDirty = false;
  }

  void ClearCache() {
    _arrayingCache = std::vector<NodePtr>();
    _cachedArrayLength = 0;
    _isDirty = true;
  }

  /// The list may be changed while the span is walked. The span lasts until `ClearCache`, or until this is called
  /// again after a change.
  std::span<const NodePtr> AsSpan() {
    if (std::exchange(_isDirty, false))
      _cachedArrayLength = _linkedList.Arraying(_arrayingCache, _cachedArrayLength).size();
    return {_arrayingCache.data(), std::min(_cachedArrayLength, _arrayingCache.size())};
  }

 private:
  InPlaceLinkedList<T> _linkedList;
  std::vector<NodePtr> _arrayingCache;
  size_t _cachedArrayLength = 0;
  bool _isDirty = false;
};

}  // namespace Wexlor::Collections::Internal
