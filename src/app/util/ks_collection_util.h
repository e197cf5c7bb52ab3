/*
 * Removes from and shuffles vectors in place, without keeping their order.
 */
#pragma once

#include <vector>

#include "app/kesto.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace Kesto::Core::KsCollectionUtil {

/// Removes in constant time, by putting the last element in its place.
template <class T>
void RemoveSwapAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) throw OutOfRangeError("The index lies outside the list.");
  // Removing index 1 of {a, b, c, d} leaves {a, d, c}. The last element is skipped, as it would be
  // moved onto itself.
  if (index < std::ssize(list) - 1) list[index] = std::move(list.back());
  list.pop_back();
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  // The size is cast before subtracting, so an empty list starts at -1 and skips the loop.
  for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
    std::iter_swap(list.begin() + i, list.begin() + RandomGenerator::Shared().Range(0, i + 1));
  }
  return list;
}

}  // namespace Kesto::Core::KsCollectionUtil
