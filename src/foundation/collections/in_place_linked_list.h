#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Wexlor::Collections::Internal {

/// An object that carries its own links, and so is in one list at a time. Only that list sets them.
class IInPlaceLinkedListNode {
 public:
  virtual ~IInPlaceLinkedListNode() = default;

  virtual std::shared_ptr<IInPlaceLinkedListNode> NextNode() const = 0;
  virtual void SetNextNode(std::shared_ptr<IInPlaceLinkedListNode> node) = 0;
  /// This link must not own its node.
  virtual std::shared_ptr<IInPlaceLinkedListNode> PrevNode() const = 0;
  virtual void SetPrevNode(std::weak_ptr<IInPlaceLinkedListNode> node) = 0;
};

/// A chain of nodes that allocates nothing. It shares the ownership of its nodes. They do not know which list holds
/// them, so never hand one list a node of another.
template <std::derived_from<IInPlaceLinkedListNode> T>
class InPlaceLinkedList {
 public:
  using NodePtr = std::shared_ptr<T>;

  InPlaceLinkedList() = default;
  InPlaceLinkedList(InPlaceLinkedList&& other) noexcept { Swap(other); }
  InPlaceLinkedList& operator=(InPlaceLinkedList other) noexcept {
    Swap(other);
    return *this;
  }
  ~InPlaceLinkedList() { Clear(); }

  int Count() const { return _count; }
  NodePtr First() const { return _first; }
  NodePtr Last() const { return _last; }
  static NodePtr GetNextFor(const NodePtr& node) {
    return std::dynamic_pointer_cast<T>(Engine::Require(node).NextNode());
  }
  static NodePtr GetPreviousFor(const NodePtr& node) {
    return std::dynamic_pointer_cast<T>(Engine::Require(node).PrevNode());
  }

  bool IsLinked(const NodePtr& node) const {
    return Engine::Require(node).NextNode() || node->PrevNode() || node == _first;
  }

  void AddFirst(const NodePtr&) { throw Engine::NotImplementedError("Nodes can only be added at the end."); }

  /// Throws for a node that is linked already.
  void AddLast(NodePtr node) {
    if (IsLinked(node)) throw Engine::InvalidOperationError("The node is in a list already.");
    Join(_last, node);
    Join(node, nullptr);
    ++_count;
  }

  /// Throws for a node that plainly is not in this list.
  void Remove(NodePtr node) {
    const NodePtr previous = GetPreviousFor(node);
    const NodePtr next = GetNextFor(node);
    if (_count == 0 || (!previous && node != _first) || (!next && node != _last)) {
      throw Engine::InvalidOperationError("The node is not in this list.");
    }
    Join(previous, next);
    Unlink(*node);
    --_count;
  }

  void Clear() {
    _count = 0;
    _last = nullptr;
    for (NodePtr node = std::exchange(_first, nullptr); node;) Unlink(*std::exchange(node, GetNextFor(node)));
  }

  /// Writes the nodes to the start of `array`, which grows if it must, and returns that part of it. The slots from
  /// there up to `lengthToClear` are emptied.
  std::span<const NodePtr> Arraying(std::vector<NodePtr>& array, size_t lengthToClear) const {
    const size_t count = _count;
    if (array.empty()) array.resize(std::max(SmallestArray, count));
    if (array.size() < count) array.resize(std::max(2 * array.size(), count));
    size_t written = 0;
    for (NodePtr node = _first; node && written < count; node = GetNextFor(node)) array[written++] = node;
    for (size_t stale = written; stale < std::min(lengthToClear, array.size()); ++stale) array[stale] = nullptr;
    return {array.data(), written};
  }

  std::span<const NodePtr> Arraying(std::vector<NodePtr>& array) const { return Arraying(array, array.size()); }

 private:
  static constexpr size_t SmallestArray = 4;

  static void Unlink(T& node) {
    node.SetNextNode(nullptr);
    node.SetPrevNode({});
  }

  /// Null stands for the list's own start or end.
  void Join(const NodePtr& before, const NodePtr& after) {
    if (before) {
      before->SetNextNode(after);
    } else {
      _first = after;
    }
    if (after) {
      after->SetPrevNode(before);
    } else {
      _last = before;
    }
  }

  void Swap(InPlaceLinkedList& other) noexcept {
    std::swap(_count, other._count);
    _first.swap(other._first);
    _last.swap(other._last);
  }

  int _count = 0;
  NodePtr _first;
  NodePtr _last;
};

}  // namespace Wexlor::Collections::Internal
