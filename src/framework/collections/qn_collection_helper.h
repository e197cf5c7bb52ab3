#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

/// Operations on the standard containers. A list is any range with indices, a dictionary any map, and a queue a
/// `std::deque`. An element is missing if it is an empty pointer or handle. Lists are walked by index and their size is
/// read before every step, so a callback may change them.
namespace Quarn::Core::QnCollectionHelper {

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

template <class T>
concept List = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

/// An `IQnRandomGenerator`, or anything else that draws from a range whose upper end is left out.
template <class T>
concept RandomSource = requires(T& generator) {
  { generator.Range(0, 1) } -> std::same_as<int>;
};

namespace Detail {

template <List Container>
bool AnyOf(const Container& container, auto predicate) {
  for (size_t i = 0; i < std::ranges::size(container); ++i) {
    if (predicate(container[i])) return true;
  }
  return false;
}

template <List Container, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, const std::ranges::range_value_t<Container>&>>;

template <class Value>
Value Extreme(const List auto& container, auto& selector, Value ifEmpty, auto isBetter) {
  Value best = ifEmpty;
  for (size_t i = 0; i < std::ranges::size(container); ++i) {
    const Value value = std::invoke(selector, container[i]);
    if (i == 0 || isBetter(value, best)) best = value;
  }
  return best;
}

/// By value, since a disposal may take the element out of its container.
void Dispose(auto element) {
  if (element) element->Dispose();
}

}  // namespace Detail

bool IsEmpty(const std::ranges::sized_range auto& container) { return std::ranges::empty(container); }
bool IsEmpty(const std::ranges::sized_range auto* container) { return !container || IsEmpty(*container); }

/// The default value past the end. A negative index throws.
template <List Container>
std::ranges::range_value_t<Container> GetValue(const Container& container, int index) {
  if (index < 0) throw Engine::OutOfRangeError("The index is negative.");
  if (index < std::ranges::ssize(container)) return container[index];
  return {};
}

/// The default value for an absent key.
template <Dictionary Container>
Container::mapped_type GetValue(const Container& container, const typename Container::key_type& key) {
  if (const auto found = container.find(key); found != container.end()) return found->second;
  return {};
}

// Of an empty list, only `NullForAll` is true.

template <List Container, std::predicate<const std::ranges::range_value_t<Container>&> Predicate>
bool All(const Container& container, Predicate predicate) {
  return !IsEmpty(container) && !Detail::AnyOf(container, std::not_fn(std::ref(predicate)));
}

template <List Container>
bool All(const Container& container, const std::ranges::range_value_t<Container>& target) {
  return All(container, [&](const auto& element) -> bool { return element == target; });
}

template <List Container>
bool Any(const Container& container, const std::ranges::range_value_t<Container>& target) {
  return Detail::AnyOf(container, [&](const auto& element) { return element == target; });
}

bool TrueForAll(const List auto& container) {
  return All(container, [](const auto& element) { return static_cast<bool>(element); });
}

bool NotNullForAll(const List auto& container) { return TrueForAll(container); }

bool NullForAll(const List auto& container) {
  return !Detail::AnyOf(container, [](const auto& element) { return static_cast<bool>(element); });
}

int Count(const List auto& container, auto predicate) {
  int count = 0;
  for (size_t i = 0; i < std::ranges::size(container); ++i) count += std::invoke(predicate, container[i]) ? 1 : 0;
  return count;
}

// The first value stands until one is strictly smaller, or larger. So not-a-number is the result only if it is first.

template <List Container, class Selector>
auto Min(const Container& container, Selector selector, Detail::Selected<Container, Selector> ifEmpty) {
  return Detail::Extreme(container, selector, ifEmpty, std::less());
}

template <List Container, class Selector>
auto Max(const Container& container, Selector selector, Detail::Selected<Container, Selector> ifEmpty) {
  return Detail::Extreme(container, selector, ifEmpty, std::greater());
}

/// A sum of integers wraps around.
template <List Container, class Selector>
auto Sum(const Container& container, Selector selector) {
  using Value = Detail::Selected<Container, Selector>;
  using Total = std::conditional_t<std::integral<Value>, uint64_t, Value>;
  Total sum = 0;
  for (size_t i = 0; i < std::ranges::size(container); ++i) {
    sum += static_cast<Total>(std::invoke(selector, container[i]));
  }
  return static_cast<Value>(sum);
}

/// False, and no change, if the key is present.
template <Dictionary Container>
bool TryAdd(Container& container, typename Container::key_type key, typename Container::mapped_type value) {
  return container.try_emplace(std::move(key), std::move(value)).second;
}

/// Takes the entry out and hands back its value, if there is one.
template <Dictionary Container>
std::optional<typename Container::mapped_type> TryRemove(Container& container,
                                                         const typename Container::key_type& key) {
  auto entry = container.extract(key);
  if (!entry) return std::nullopt;
  return std::move(entry.mapped());
}

/// Removes keys from a dictionary, or elements from a set or a list; from a list, one occurrence for each item.
template <class Container>
void RemoveAll(Container& container, const std::ranges::input_range auto& removeList) {
  if (static_cast<const void*>(&container) == &removeList) return container.clear();
  for (const auto& item : removeList) {
    if constexpr (requires { typename Container::key_type; }) {
      container.erase(item);
    } else if (const auto found = std::ranges::find(container, item); found != container.end()) {
      container.erase(found);
    }
  }
}

/// Tells whether the size changed. New elements are default ones.
template <class TValue>
bool Resize(std::vector<TValue>& container, int size) {
  if (size < 0) throw Engine::OutOfRangeError("The size is negative.");
  if (size == std::ssize(container)) return false;
  container.resize(size);
  return true;
}

/// The same, with a new object behind each new pointer.
template <class TValue>
bool ResizeAndCreate(std::vector<std::shared_ptr<TValue>>& container, int size) {
  const bool grows = size > std::ssize(container);
  while (std::ssize(container) < size) container.push_back(std::make_shared<TValue>());
  return Resize(container, size) || grows;
}

/// The list, without its spare capacity if that exceeds the threshold and less than half is in use:
/// `list = Compaction(std::move(list), 64)`.
template <class TValue>
[[nodiscard]] std::vector<TValue> Compaction(std::vector<TValue>&& container, int threshold) {
  if (std::cmp_greater_equal(threshold, container.capacity()) || container.size() >= container.capacity() / 2) {
    return std::move(container);
  }
  return {std::make_move_iterator(container.begin()), std::make_move_iterator(container.end())};
}

/// Takes one draw less than there are elements.
template <List Container>
Container& Shuffle(Container& targets, RandomSource auto& randomGenerator) {
  const auto first = std::ranges::begin(targets);
  for (int n = static_cast<int>(std::ranges::size(targets)); n > 1; --n) {
    std::ranges::iter_swap(first + randomGenerator.Range(0, n), first + (n - 1));
  }
  return targets;
}

/// Draws an index by its weight, out of `total`; -1 if the draw falls past them all. Weights of 0 or less never win.
int Lottery(std::span<const int> weights, int total, RandomSource auto& randomGenerator) {
  const int drawn = randomGenerator.Range(0, total);
  int64_t sum = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    if (weights[index] <= 0) continue;
    sum += weights[index];
    if (drawn < sum) return index;
  }
  return -1;
}

/// Out of the sum of the positive weights, which must fit an `int`.
int Lottery(std::span<const int> weights, RandomSource auto& randomGenerator) {
  const int64_t total = Sum(weights, [](int weight) { return int64_t{std::max(weight, 0)}; });
  if (!std::in_range<int>(total)) throw Engine::OutOfRangeError("The weights add up to too much.");
  return Lottery(weights, static_cast<int>(total), randomGenerator);
}

/// Walks the sequence twice: once to count it, and once to copy it.
template <std::ranges::forward_range Sequence>
auto IEnumerableToArray(Sequence&& sequence) {
  std::vector<std::ranges::range_value_t<Sequence>> array;
  array.reserve(std::ranges::distance(sequence));
  for (auto&& element : sequence) array.push_back(element);
  return array;
}

/// The elements, or a dictionary's values, in the container's own order.
template <std::ranges::forward_range Container>
auto ToArray(const Container& container) {
  if constexpr (Dictionary<Container>) {
    return IEnumerableToArray(std::views::values(container));
  } else {
    return IEnumerableToArray(container);
  }
}

/// The value under each key, or the default one. An empty dictionary gives an empty array, whatever the keys.
template <Dictionary Container>
std::vector<typename Container::mapped_type> ToArray(const Container& container, const List auto& keys) {
  std::vector<typename Container::mapped_type> array;
  if (container.empty()) return array;
  array.reserve(std::ranges::size(keys));
  for (const auto& key : keys) array.push_back(GetValue(container, key));
  return array;
}

auto KeysToArray(const Dictionary auto& container) { return IEnumerableToArray(std::views::keys(container)); }

// Disposal skips missing elements, empties nothing, and ends at the first error.

/// A container without indices is disposed as it was at the call, whatever the disposals do to it.
template <std::ranges::forward_range Container>
  requires std::ranges::sized_range<Container>
void DisposeAll(const Container& container) {
  if constexpr (List<Container>) {
    for (size_t i = 0; i < std::ranges::size(container); ++i) Detail::Dispose(container[i]);
  } else {
    DisposeAll(ToArray(container));
  }
}

/// A disposal may remove its own element. If it removes more, so that the next is past the end, that is an error.
void DisposeAllReversed(const List auto& container) {
  for (size_t i = std::ranges::size(container); i-- > 0;) {
    if (i >= std::ranges::size(container))
      throw Engine::OutOfRangeError("The list shrank while it was being disposed.");
    Detail::Dispose(container[i]);
  }
}

}  // namespace Quarn::Core::QnCollectionHelper
