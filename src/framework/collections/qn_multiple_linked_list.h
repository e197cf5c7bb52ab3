#pragma once

#include "framework/collections/intrusive_list.h"

namespace Quarn::Core {

/// An element of several lists at once, with a pair of slots for each list index. It only sizes the two arrays: what is
/// in them is the lists' affair. `T` is the implementing type.
template <class T>
class IQnMultipleLinkedListNode {
 public:
  virtual ~IQnMultipleLinkedListNode() = default;
  virtual std::vector<std::shared_ptr<T>>& NextNodes() = 0;
  virtual std::vector<T*>& PrevNodes() = 0;
};

namespace Detail {
template <class T>
struct IndexedLinks {
  int mIndex = 0;

  std::shared_ptr<T>& Next(T& node) const { return node.NextNodes()[mIndex]; }
  T*& Prev(T& node) const { return node.PrevNodes()[mIndex]; }
  // The head links back to itself, so that the only element of a list can be told from one that is in none.
  static T* BeforeHead(T& head) { return &head; }
  static void SetList(T&, const void*) {}

  bool IsLinked(T& node) const {
    if (mIndex < 0 || mIndex >= std::ssize(node.NextNodes()) || mIndex >= std::ssize(node.PrevNodes())) {
      throw Engine::OutOfRangeError("The element has no link slots at the list's index.");
    }
    return Prev(node) != nullptr;
  }

  bool Holds(T& head, T& node) const {
    if (!IsLinked(node)) return false;
    T* first = &node;
    while (Prev(*first) != first) first = Prev(*first);
    return first == &head;
  }
};
}  // namespace Detail

/// A `QnLinkedList` for elements that are in several lists, at most one for each index. An element does not know its
/// list, so `Remove` takes as long as the way back to the head.
template <class T>
class QnMultipleLinkedList final : public Detail::IntrusiveList<T, Detail::IndexedLinks<T>> {
 public:
  explicit QnMultipleLinkedList(int index) : QnMultipleLinkedList::IntrusiveList({index}) {}

  [[noreturn]] bool Contains(const std::shared_ptr<T>&) const { throw Engine::NotImplementedError(); }
};

}  // namespace Quarn::Core
