/*
 * Packs flags into one unsigned integer, one bit each. Numbers and enumerators become a Position
 * on the way in, which wraps them into range, so no shift reaches the width of the word. Set,
 * Reset and Flip change Value in place, while And, Not and the like return a new set.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Wexlor {

/// A fixed set of flags. Positions and shifts are taken modulo its size.
template <std::unsigned_integral Word>
struct BitSet {
  /// A number, or an enumerator that stands for one.
  struct Position {
    // Implicit, so that callers can pass a plain number. With 32 bits, 35 becomes 3 and -1 becomes
    // 31, as the cast wraps before the remainder is taken.
    template <class T>
      requires std::integral<T> || std::is_enum_v<T>
    constexpr Position(T position) : index(static_cast<Word>(position) % Size()) {}

    Word index;
  };

  static constexpr Word Zero = 0;
  static constexpr Word One = 1;
  static constexpr Word AllOne = std::numeric_limits<Word>::max();

  Word Value = Zero;

  static constexpr int Size() { return std::numeric_limits<Word>::digits; }

  constexpr bool Test(Position position) const { return (Value >> position.index & One) != Zero; }
  constexpr bool operator[](Position position) const { return Test(position); }
  constexpr bool All() const { return Value == AllOne; }
  constexpr bool Any() const { return Value != Zero; }
  constexpr bool None() const { return Value == Zero; }
  constexpr int Count() const { return std::popcount(Value); }

  constexpr void Set() { Value = AllOne; }
  constexpr void Set(Position position, bool isSet = true) {
    // A bit already in the wanted state is left alone, so one flip serves both setting and
    // clearing.
    if (Test(position) != isSet) Flip(position);
  }
  constexpr void Reset() { Value = Zero; }
  constexpr void Reset(Position position) { Set(position, false); }
  constexpr void Flip() { Value = ~Value; }
  constexpr void Flip(Position position) { Value ^= One << position.index; }

  [[nodiscard]] constexpr BitSet And(BitSet other) const { return {Value & other.Value}; }
  [[nodiscard]] constexpr BitSet Or(BitSet other) const { return {Value | other.Value}; }
  [[nodiscard]] constexpr BitSet Xor(BitSet other) const { return {Value ^ other.Value}; }
  [[nodiscard]] constexpr BitSet Not() const { return {~Value}; }
  [[nodiscard]] constexpr BitSet LeftShift(Position shift) const { return {Value << shift.index}; }
  [[nodiscard]] constexpr BitSet RightShift(Position shift) const { return {Value >> shift.index}; }

  bool operator==(const BitSet&) const = default;
  // Folds the upper half of a 64-bit word into the lower. Widening first keeps the shift by 32
  // defined for a 32-bit word, where it yields zero.
  constexpr int32_t GetHashCode() const { return static_cast<int32_t>(Value ^ uint64_t{Value} >> 32); }

  /// Binary digits, without leading zeros.
  std::string ToString() const {
    std::string digits;
    // Or-ing in One makes the width at least 1, so an empty set gives "0"; the value 5 has width 3
    // and gives "101".
    for (int bit = static_cast<int>(std::bit_width(Value | One)) - 1; bit >= 0; --bit) digits += Test(bit) ? '1' : '0';
    return digits;
  }
};

using BitSet32 = BitSet<uint32_t>;
using BitSet64 = BitSet<uint64_t>;

}  // namespace Wexlor
