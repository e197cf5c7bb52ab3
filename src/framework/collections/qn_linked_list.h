#pragma once

#include "framework/collections/intrusive_list.h"

namespace Quarn::Core {

template <class T>
class QnLinkedList;

namespace Detail {
template <class T>
struct SingleLinks;
}

/// The links that an element of a `QnLinkedList` carries.
template <class T>
class QnLinkedListNode {
 public:
  QnLinkedListNode() = default;
  QnLinkedListNode(const QnLinkedListNode&) = delete;
  QnLinkedListNode& operator=(const QnLinkedListNode&) = delete;

 private:
  friend class QnLinkedList<T>;
  friend struct Detail::SingleLinks<T>;

  const Detail::IntrusiveList<T, Detail::SingleLinks<T>>* List = nullptr;
  std::shared_ptr<T> NextNode;
  T* PrevNode = nullptr;
};

/// `T` is the implementing type.
template <class T>
class IQnLinkedListNode {
 public:
  virtual ~IQnLinkedListNode() = default;
  virtual QnLinkedListNode<T>& NodeInfo() = 0;
};

namespace Detail {
template <class T>
struct SingleLinks {
  static std::shared_ptr<T>& Next(T& node) { return node.NodeInfo().NextNode; }
  static T*& Prev(T& node) { return node.NodeInfo().PrevNode; }
  static T* BeforeHead(T&) { return nullptr; }
  static bool IsLinked(T& node) { return node.NodeInfo().List != nullptr; }
  static bool Holds(T& head, T& node) { return node.NodeInfo().List == head.NodeInfo().List; }
  static void SetList(T& node, const IntrusiveList<T, SingleLinks>* list) { node.NodeInfo().List = list; }
};
}  // namespace Detail

/// A doubly linked list whose elements carry their own links, so that adding, finding and removing take constant time
/// and allocate nothing. It shares the ownership of its elements, each of which is in at most one such list.
template <class T>
class QnLinkedList final : public Detail::IntrusiveList<T, Detail::SingleLinks<T>> {
 public:
  QnLinkedList() : QnLinkedList::IntrusiveList({}) {}

  bool Contains(const std::shared_ptr<T>& node) const { return node && node->NodeInfo().List == this; }
  bool IsSynchronized() const { return false; }
  const QnLinkedList& SyncRoot() const { return *this; }
};

namespace QnCollectionHelper {

/// From head to tail. The list is not emptied, and a disposal may remove its own element.
template <class T>
void DisposeAll(const QnLinkedList<T>& container) {
  for (const auto& element : container) element->Dispose();
}

}  // namespace QnCollectionHelper

}  // namespace Quarn::Core
