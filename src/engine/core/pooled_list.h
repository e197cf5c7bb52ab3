#pragma once

#include <utility>
#include <vector>

#include "engine/core/process_state.h"

namespace Engine {

/// An empty collection for temporary use, whose storage comes from a pool and goes back to it. Main thread only.
template <class Collection>
class Pooled : public Collection {
 public:
  Pooled() {
    auto& spare = ProcessState<Pool>().spare;
    if (spare.empty()) return;
    this->swap(spare.back());
    spare.pop_back();
  }
  Pooled(Pooled&& other) noexcept : Pooled() { this->swap(other); }
  ~Pooled() {
    this->clear();
    this->swap(ProcessState<Pool>().spare.emplace_back());
  }

 private:
  struct Pool {
    std::vector<Collection> spare;
  };
};

template <class T>
using PooledList = Pooled<std::vector<T>>;

}  // namespace Engine
