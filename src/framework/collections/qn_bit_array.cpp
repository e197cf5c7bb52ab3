/*
 * Packs bits into 64-bit words; reading and writing a bit share one bounds check, then apply a
 * single-bit mask.
 */
#include "framework/collections/qn_bit_array.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Quarn::Core {
namespace {

constexpr size_t WordBits = 64;

uint64_t MaskOf(int index) { return uint64_t{1} << (index % WordBits); }

}  // namespace

QnBitArray::QnBitArray(int size) {
  if (size < 0) throw Engine::OutOfRangeError("The size is negative.");
  // Rounds up: 65 bits take two words, and 0 take none.
  mValues.resize((size + WordBits - 1) / WordBits);
}

bool QnBitArray::Get(int index) const { return (mValues[WordOf(index)] & MaskOf(index)) != 0; }

void QnBitArray::Set(int index, bool value) {
  uint64_t& word = mValues[WordOf(index)];
  word = value ? word | MaskOf(index) : word & ~MaskOf(index);
}

void QnBitArray::Clear() { std::ranges::fill(mValues, 0); }

size_t QnBitArray::WordOf(int index) const {
  // The limit is counted in words, so an array made for 65 bits accepts index 127 and throws at
  // 128.
  if (index < 0 || index / WordBits >= mValues.size()) throw Engine::OutOfRangeError("There is no bit at that index.");
  return index / WordBits;
}

}  // namespace Quarn::Core
