#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/process_state.h"

namespace Engine {

/// The active components of one kind, in the order they were activated. They add themselves in `OnActivated` and remove
/// themselves in `OnDeactivated`, which may happen during a walk.
template <class T>
class ActiveList {
 public:
  static void Add(T& component) { State()._components.push_back(&component); }
  static void Remove(T& component) { std::ranges::replace(State()._components, &component, nullptr); }

  template <class Visit>
  static void ForEach(Visit visit) {
    ActiveList& list = State();
    if (list._walkDepth++ == 0) std::erase(list._components, nullptr);
    for (size_t i = 0; i < list._components.size(); ++i) {
      if (T* component = list._components[i]) visit(*component);
    }
    --list._walkDepth;
  }

 private:
  static ActiveList& State() { return ProcessState<ActiveList>(); }

  std::vector<T*> _components;
  int _walkDepth = 0;
};

}  // namespace Engine
