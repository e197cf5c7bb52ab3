#pragma once

#include <unordered_set>
#include <vector>

#include "app/kesto.h"
#include "engine/core/pooled_list.h"

namespace Kesto::Brackle::Collection {

/// The list's items without repeats, in a set whose storage goes back to its pool.
template <class T>
Pooled<std::unordered_set<T>> GetDistinct(const std::vector<T>& list) {
  Pooled<std::unordered_set<T>> set;
  set.insert(list.begin(), list.end());
  return set;
}

}  // namespace Kesto::Brackle::Collection
