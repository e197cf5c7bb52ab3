#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "framework/collections/qn_array_pieces.h"

/// Operations on arrays: a vector, a span or any other range with indices. Where an array may be missing, it is given
/// by pointer. `Join` and `Slice` come with the joiner and the slicer.
namespace Quarn::Core::QnArrayUtility {

inline constexpr int NotFoundIndex = -1;

constexpr bool IsFound(int index) { return index >= 0; }

/// Empty for a size of 0 or less.
template <class TValue>
std::vector<TValue> Create(int size) {
  return std::vector<TValue>(std::max(size, 0));
}

bool IsEmpty(const std::ranges::sized_range auto& array) { return std::ranges::empty(array); }
bool IsEmpty(const std::ranges::sized_range auto* array) { return !array || IsEmpty(*array); }

namespace Detail {
/// Throws unless the elements are all in the array.
auto Section(std::ranges::random_access_range auto& array, int index, int length) {
  if (index < 0 || length < 0 || length > std::ranges::ssize(array) - index) {
    throw Engine::OutOfRangeError("The section is outside the array.");
  }
  return std::views::counted(std::ranges::begin(array) + index, length);
}
}  // namespace Detail

/// Resets the elements to their default. The length stays.
template <std::ranges::random_access_range Array>
void Clear(Array&& array) {
  for (auto&& element : array) element = std::ranges::range_value_t<Array>{};
}

/// The same for the first `length` elements.
void Clear(std::ranges::random_access_range auto&& array, int length) { Clear(Detail::Section(array, 0, length)); }

/// The same objects as `TTargetType`s, from an array of shared pointers. Null stays null, and an object of another
/// class is an `InvalidCastError`.
template <class TTargetType>
std::vector<std::shared_ptr<TTargetType>> Cast(const std::ranges::sized_range auto& array) {
  std::vector<std::shared_ptr<TTargetType>> cast;
  cast.reserve(std::ranges::size(array));
  for (const auto& element : array) {
    cast.push_back(std::dynamic_pointer_cast<TTargetType>(element));
    if (element && !cast.back()) throw Engine::InvalidCastError("An element is not of the target type.");
  }
  return cast;
}

template <std::ranges::random_access_range Array>
int IndexOf(const Array& array, const std::ranges::range_value_t<Array>& target) {
  const auto found = std::ranges::find(array, target);
  return found == std::ranges::end(array) ? NotFoundIndex : static_cast<int>(found - std::ranges::begin(array));
}

template <std::ranges::random_access_range Array>
int LastIndexOf(const Array& array, const std::ranges::range_value_t<Array>& target) {
  for (int index = static_cast<int>(std::ranges::size(array)) - 1; index >= 0; --index) {
    if (array[index] == target) return index;
  }
  return NotFoundIndex;
}

template <std::ranges::random_access_range Array>
bool Contains(const Array& array, const std::ranges::range_value_t<Array>& target) {
  return IsFound(IndexOf(array, target));
}

/// Not stable. A comparer tells whether its first argument comes before its second.
template <class Comparer = std::ranges::less>
void Sort(std::ranges::random_access_range auto&& array, Comparer comparer = {}) {
  std::ranges::sort(array, std::move(comparer));
}

void Sort(std::ranges::random_access_range auto&& array, int index, int length, auto comparer) {
  Sort(Detail::Section(array, index, length), std::move(comparer));
}

/// In a sorted array: the index of the target, or the complement (`~`) of the index at which it would be inserted.
template <std::ranges::random_access_range Array>
int BinarySearch(const Array& array, const std::ranges::range_value_t<Array>& target) {
  const auto found = std::ranges::lower_bound(array, target);
  const int index = static_cast<int>(found - std::ranges::begin(array));
  return found != std::ranges::end(array) && !(target < *found) ? index : ~index;
}

/// The array cut short, or filled up with default elements.
template <class TValue>
[[nodiscard]] std::vector<TValue> Resize(std::vector<TValue> array, int newSize) {
  if (newSize < 0) throw Engine::OutOfRangeError("The size is negative.");
  array.resize(newSize);
  return array;
}

bool ArrayEquals(const std::ranges::sized_range auto& lhs, const std::ranges::sized_range auto& rhs) {
  return std::ranges::equal(lhs, rhs);
}

/// Two missing arrays are equal.
template <std::ranges::sized_range Array>
bool ArrayEquals(const Array* lhs, const Array* rhs) {
  return lhs && rhs ? ArrayEquals(*lhs, *rhs) : lhs == rhs;
}

}  // namespace Quarn::Core::QnArrayUtility
