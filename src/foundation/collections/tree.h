#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Wexlor::Collections {

/// For values that have a text of their own in `Tree::GetTreeString`.
class ITreeItemToString {
 public:
  virtual ~ITreeItemToString() = default;
  virtual std::string ToTreeItemString() const = 0;
};

namespace Detail {
template <class T>
std::string TreeItemText(const T& value) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const auto* item = dynamic_cast<const ITreeItemToString*>(&value)) return item->ToTreeItemString();
  }
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { *value; } && !std::convertible_to<T, std::string>) {
    return TreeItemText(Engine::Require(value));
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::format("{}", value);
  } else {
    return Engine::TypeOf<T>().FullName();
  }
}
}  // namespace Detail

/// A node of an ordered tree. It shares the ownership of its children, and one that outlives its parent becomes a root.
template <class T>
class Tree final : public std::enable_shared_from_this<Tree<T>> {
  template <class Node>
  class Walk;

 public:
  static std::shared_ptr<Tree> Create(T value = {}) { return std::shared_ptr<Tree>(new Tree(std::move(value))); }

  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  /// The node's own list: it follows later changes.
  const std::vector<std::shared_ptr<Tree>>& Children() { return _children; }
  auto Children() const {
    return _children | std::views::transform([](const auto& child) { return std::shared_ptr<const Tree>(child); });
  }

  std::shared_ptr<Tree> Parent() { return _parent.lock(); }
  std::shared_ptr<const Tree> Parent() const { return _parent.lock(); }

  /// Makes this the last child of `parent`, or a root. A parent within this node's own subtree is refused.
  void SetParent(std::shared_ptr<Tree> parent) {
    const auto self = this->shared_from_this();
    for (auto above = parent; above; above = above->Parent()) {
      if (above == self) throw Engine::ArgumentError("A tree cannot be put below itself.");
    }
    if (const auto old = Parent()) {
      std::erase(old->_children, self);
      ++old->_childrenVersion;
    }
    _parent = parent;
    if (!parent) return;
    parent->_children.push_back(self);
    ++parent->_childrenVersion;
  }

  Tree& operator[](int index) { return ChildAt(index); }
  const Tree& operator[](int index) const { return ChildAt(index); }

  /// The values of the subtree, each node's before its children's. The walk throws when it next steps through a child
  /// list that has changed since it entered it.
  Walk<Tree> begin() { return Walk<Tree>(this->shared_from_this()); }
  Walk<const Tree> begin() const { return Walk<const Tree>(this->shared_from_this()); }
  std::default_sentinel_t end() const { return {}; }

  /// The descendants as an indented list, one to a line. A value that is an empty pointer throws.
  std::string GetTreeString() const {
    std::string text;
    AppendDescendants(text, 0);
    return text;
  }

  T Value;

 private:
  static constexpr size_t IndentWidth = 4;

  explicit Tree(T value) : Value(std::move(value)) {}

  Tree& ChildAt(int index) const {
    if (index < 0) throw Engine::OutOfRangeError(fmt::format("Tree child index must be positive value: {0}", index));
    if (index >= std::ssize(_children)) {
      throw Engine::OutOfRangeError(
          fmt::format("Tree child index is out of range: {0} < {1}", index, _children.size()));
    }
    return *_children[index];
  }

  void AppendDescendants(std::string& text, size_t depth) const {
    for (const auto& child : _children) {
      if (!text.empty()) text += '\n';
      text.append(depth * IndentWidth, ' ').append("- ").append(Detail::TreeItemText(child->Value));
      child->AppendDescendants(text, depth + 1);
    }
  }

  std::vector<std::shared_ptr<Tree>> _children;
  std::weak_ptr<Tree> _parent;
  uint32_t _childrenVersion = 0;
};

template <class T>
template <class Node>
class Tree<T>::Walk {
 public:
  using value_type = T;
  using difference_type = std::ptrdiff_t;

  explicit Walk(std::shared_ptr<Node> root) : _current(std::move(root)) {}

  auto& operator*() const { return Engine::Require(_current).Value; }

  Walk& operator++() {
    if (_current) _levels.push_back({_current, _current->_childrenVersion});
    for (_current = nullptr; !_levels.empty(); _levels.pop_back()) {
      Level& level = _levels.back();
      if (level.version != level.node->_childrenVersion) {
        throw Engine::InvalidOperationError("The children of a tree were changed during a walk.");
      }
      if (level.nextChild < level.node->_children.size()) {
        _current = level.node->_children[level.nextChild++];
        break;
      }
    }
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return !_current; }

 private:
  struct Level {
    std::shared_ptr<Node> node;
    uint32_t version;
    size_t nextChild = 0;
  };

  std::shared_ptr<Node> _current;
  std::vector<Level> _levels;
};

/// Everything that is reached through a constant node is constant too.
template <class T>
using IReadOnlyTree = const Tree<T>;

namespace ReadOnlyTreeExtensions {

template <class T>
bool HasChildren(IReadOnlyTree<T>& tree) {
  return !tree.Children().empty();
}

/// A new root with the same shape and values.
template <class T>
std::shared_ptr<Tree<T>> Clone(IReadOnlyTree<T>& tree) {
  auto clone = Tree<T>::Create(tree.Value);
  for (const auto& child : tree.Children()) Clone(*child)->SetParent(clone);
  return clone;
}

}  // namespace ReadOnlyTreeExtensions
}  // namespace Wexlor::Collections
