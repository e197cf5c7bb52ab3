#pragma once

#include <bit>
#include <cstdint>

namespace Wexlor::Randoms {

// Every range leaves out its upper end. One that is empty gives that end and takes no step; one that is reversed is an
// `OutOfRangeError`.

class IRandomUlong {
 public:
  virtual ~IRandomUlong() = default;

  virtual uint64_t NextUlong() = 0;
  virtual uint64_t NextUlong(uint64_t max) = 0;
  virtual uint64_t NextUlong(uint64_t min, uint64_t max) = 0;
};

class IRandomInt {
 public:
  virtual ~IRandomInt() = default;

  /// Never negative.
  virtual int32_t Next() = 0;
  virtual int32_t Next(int32_t max) = 0;
  /// A range of 2^31 or more is refused.
  virtual int32_t Next(int32_t min, int32_t max) = 0;
};

/// Each draw takes a step, even from an empty range.
class IRandomFloat {
 public:
  virtual ~IRandomFloat() = default;

  /// From 0 to 1, in steps of 2^-23.
  virtual float NextFloat() = 0;
  virtual float NextFloat(float min, float max) = 0;
};

/// A generator that draws all three kinds.
class IRandom : public IRandomUlong, public IRandomInt, public IRandomFloat {};

/// The published splitmix64 mixer; it expands one seed into the two words of a `Xoroshiro128Plus`.
class Splitmix64 {
 public:
  explicit Splitmix64(uint64_t state) : _state(state) {}

  uint64_t Next();

 private:
  uint64_t _state;
};

/// The xoroshiro128+ generator, whose two state words are never 0.
class Xoroshiro128Plus {
 public:
  static constexpr uint64_t Rot(uint64_t x, int k) { return std::rotl(x, k); }

  /// A word of 0 is an `OutOfRangeError`.
  Xoroshiro128Plus(uint64_t state1, uint64_t state2);

  uint64_t State1() const { return _state1; }
  uint64_t State2() const { return _state2; }

  /// The sum of the words after the step, so it runs one output ahead of the published generator.
  uint64_t Next();

 private:
  uint64_t _state1;
  uint64_t _state2;
};

/// The same seed, or the same two state words, give the same sequence on every platform.
class Random : public IRandom {
 public:
  /// 2^64 modulo `n`, or 0 for 0.
  static constexpr uint64_t UlongMaxPlusOneMod(uint64_t n) { return n == 0 ? 0 : (0 - n) % n; }

  explicit Random(uint64_t seed);
  Random(uint64_t state1, uint64_t state2) : _xoroshiro128Plus(state1, state2) {}

  uint64_t State1() const { return _xoroshiro128Plus.State1(); }
  uint64_t State2() const { return _xoroshiro128Plus.State2(); }

  uint64_t NextUlong() override { return _xoroshiro128Plus.Next(); }
  uint64_t NextUlong(uint64_t max) override;
  uint64_t NextUlong(uint64_t min, uint64_t max) override;
  int32_t Next() override;
  int32_t Next(int32_t max) override;
  int32_t Next(int32_t min, int32_t max) override;
  float NextFloat() override;
  float NextFloat(float min, float max) override;

 private:
  Xoroshiro128Plus _xoroshiro128Plus;
};

namespace RandomUtility {

/// From the host's entropy: the operating system's on the desktop, a seeded sequence without a window.
uint64_t CreateRandomSeed();

}  // namespace RandomUtility
}  // namespace Wexlor::Randoms
