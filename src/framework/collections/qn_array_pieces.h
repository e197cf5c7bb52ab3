#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Quarn::Core {

/// Fills one array, made in advance, from several collections.
template <class TValue>
class QnArrayJoiner {
 public:
  explicit QnArrayJoiner(int size) : mTargetArray(std::max(size, 0)) {}

  /// Throws, before it writes anything, if the elements do not fit.
  template <std::ranges::sized_range Collection>
  void Join(const Collection& collection) {
    const auto count = std::ranges::ssize(collection);
    if (count > std::ssize(mTargetArray) - mNowIndex) throw Engine::OutOfRangeError("The joined array is full.");
    std::ranges::copy(collection, mTargetArray.begin() + mNowIndex);
    mNowIndex += static_cast<int>(count);
  }

  const std::vector<TValue>& Result() const& { return mTargetArray; }
  std::vector<TValue> Result() && { return std::move(mTargetArray); }

 private:
  std::vector<TValue> mTargetArray;
  int mNowIndex = 0;
};

/// Cuts an array into consecutive pieces of one length; the last may be shorter. The pieces are views of the array,
/// which must outlive them.
template <class TValue>
class QnArraySlicer {
 public:
  /// Throws for a length below 1.
  QnArraySlicer(std::span<const TValue> targetArray, int sliceLength)
      : mTargetArray(targetArray), mSliceLength(sliceLength), mRemain(static_cast<int>(targetArray.size())) {
    if (sliceLength < 1) throw Engine::OutOfRangeError("A slice must be at least one element long.");
  }

  /// The next piece, or none at the end.
  std::optional<std::span<const TValue>> Slice() {
    if (mRemain < 1) return std::nullopt;
    const int length = std::min(mSliceLength, mRemain);
    mRemain -= length;
    return mTargetArray.subspan(std::exchange(mNowIndex, mNowIndex + length), length);
  }

 private:
  std::span<const TValue> mTargetArray;
  int mSliceLength;
  int mNowIndex = 0;
  int mRemain;
};

namespace QnArrayUtility {

/// The elements of several arrays, lists or sets, one collection after the other.
template <std::ranges::forward_range Collections>
auto Join(const Collections& arrays) {
  int total = 0;
  for (const auto& member : arrays) total += static_cast<int>(std::ranges::size(member));
  QnArrayJoiner<std::ranges::range_value_t<std::ranges::range_value_t<Collections>>> joiner(total);
  for (const auto& member : arrays) joiner.Join(member);
  return std::move(joiner).Result();
}

/// Copies of the pieces that a `QnArraySlicer` gives.
template <std::ranges::contiguous_range Array, class TValue = std::ranges::range_value_t<Array>>
std::vector<std::vector<TValue>> Slice(const Array& array, int sliceLength) {
  std::vector<std::vector<TValue>> pieces;
  QnArraySlicer<TValue> slicer(array, sliceLength);
  while (const auto piece = slicer.Slice()) pieces.emplace_back(piece->begin(), piece->end());
  return pieces;
}

}  // namespace QnArrayUtility

}  // namespace Quarn::Core
