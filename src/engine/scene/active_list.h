#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/core/scope_exit.h"

namespace Engine {

/// The active components of one kind, in the order they were activated. They add themselves in `OnActivated` and remove
/// themselves in `OnDeactivated`, which may happen during a walk.
template <class T>
class ActiveList {
 public:
  static void Add(T& component) { State()._components.push_back(&component); }
  static void Remove(T& component) {
    ActiveList& list = State();
    std::ranges::replace(list._components, &component, nullptr);
    // Some lists are never walked: that of the drawables, while there is no display.
    if (list._walkDepth == 0) std::erase(list._components, nullptr);
  }

  template <class Visit>
  static void ForEach(Visit visit) {
    ActiveList& list = State();
    if (list._walkDepth++ == 0) std::erase(list._components, nullptr);
    const ScopeExit leave([&list] { --list._walkDepth; });
    for (size_t i = 0; i < list._components.size(); ++i) {
      if (T* component = list._components[i]) visit(*component);
    }
  }

 private:
  static ActiveList& State() { return ProcessState<ActiveList>(); }

  std::vector<T*> _components;
  int _walkDepth = 0;
};

}  // namespace Engine
