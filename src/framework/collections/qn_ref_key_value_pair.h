#pragma once

#include <span>
#include <utility>

#include "engine/core/errors.h"

namespace Quarn::Core {

/// A key, and a slot of an array to read and write in place. The array must outlive it.
template <class TKey, class TValue>
class QnRefKeyValuePair {
 public:
  QnRefKeyValuePair(TKey key, std::span<TValue> values, int index)
      : mKey(std::move(key)), mValues(values), mIndex(index) {}

  const TKey& Key() const { return mKey; }

  TValue& Value() const {
    if (mIndex < 0 || mIndex >= std::ssize(mValues)) throw Engine::OutOfRangeError("The index is outside the array.");
    return mValues[mIndex];
  }

 private:
  TKey mKey;
  std::span<TValue> mValues;
  int mIndex;
};

}  // namespace Quarn::Core
