#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quarn::Core {

/// A fixed number of bits, rounded up to whole 64-bit words and all clear at first. An index outside them throws.
class QnBitArray {
 public:
  explicit QnBitArray(int size);

  bool Get(int index) const;
  bool operator[](int index) const { return Get(index); }
  void Set(int index, bool value);
  void Clear();

 private:
  size_t WordOf(int index) const;

  std::vector<uint64_t> mValues;
};

}  // namespace Quarn::Core
