/*
 * Derives every kind of draw from one xoroshiro128+ stream, which a single seed starts by way of
 * splitmix64. Bounded integer draws all end in NextUlong(max), which may take several steps, while
 * a float draw takes exactly one. The number and order of steps decide the sequence, so changing
 * either alters what a given seed yields.
 */
#include "foundation/randoms/random.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/platform/application.h"

namespace Wexlor::Randoms {
namespace {

Xoroshiro128Plus Expand(uint64_t seed) {
  Splitmix64 mixer(seed);
  const uint64_t first = mixer.Next();
  return {first, mixer.Next()};
}

template <class T>
void CheckOrder(T min, T max) {
  if (max < min) throw Engine::OutOfRangeError("A range must not end before it starts.");
}

}  // namespace

uint64_t Splitmix64::Next() {
  uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

Xoroshiro128Plus::Xoroshiro128Plus(uint64_t state1, uint64_t state2) : _state1(state1), _state2(state2) {
  if (state1 == 0 || state2 == 0) throw Engine::OutOfRangeError("Xoroshiro128+のステートは0以外でないといけません。");
}

uint64_t Xoroshiro128Plus::Next() {
  // Taken from both words before either is overwritten, since both new words depend on it.
  const uint64_t mixed = _state1 ^ _state2;
  _state1 = Rot(_state1, 24) ^ mixed ^ mixed << 16;
  _state2 = Rot(mixed, 37);
  return _state1 + _state2;
}

Random::Random(uint64_t seed) : _xoroshiro128Plus(Expand(seed)) {}

uint64_t Random::NextUlong(uint64_t max) {
  if (max == 0) return 0;
  uint64_t value = _xoroshiro128Plus.Next();
  // A power of two divides 2^64 evenly, so no value has to be drawn again.
  if (std::has_single_bit(max)) return value % max;
  // Values from the last, partial run of `max` would favour the low results.
  const uint64_t limit = std::numeric_limits<uint64_t>::max() / max * max;
  while (value >= limit) value = _xoroshiro128Plus.Next();
  // With a `max` of 10 the limit is 18446744073709551610; the six values from there up are
  // redrawn, which leaves each remainder equally likely.
  return value % max;
}

uint64_t Random::NextUlong(uint64_t min, uint64_t max) {
  CheckOrder(min, max);
  return min + NextUlong(max - min);
}

int32_t Random::Next() { return static_cast<int32_t>(NextUlong(uint64_t{1} << 31)); }

int32_t Random::Next(int32_t max) {
  CheckOrder(0, max);
  // The check has ruled out a negative `max`, which would otherwise widen to a huge unsigned one.
  return static_cast<int32_t>(NextUlong(max));
}

int32_t Random::Next(int32_t min, int32_t max) {
  CheckOrder(min, max);
  // The difference is taken unsigned because it can overflow an int32_t. From -2000000000 to
  // 2000000000 it is 4000000000, which the cast turns into -294967296, and Next(max) then throws.
  return min + Next(static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min)));
}

float Random::NextFloat() {
  constexpr uint32_t BitsOfOne = 0x3F800000;
  // The shift leaves 23 random bits, which fill the mantissa of 1.0 and give a value from 1 up to
  // but not including 2; subtracting 1 moves it to start at 0.
  return std::bit_cast<float>(BitsOfOne | static_cast<uint32_t>(_xoroshiro128Plus.Next()) >> 9) - 1;
}

float Random::NextFloat(float min, float max) {
  CheckOrder(min, max);
  return (max - min) * NextFloat() + min;
}

uint64_t RandomUtility::CreateRandomSeed() { return Engine::Application::GetHost().Entropy(); }

}  // namespace Wexlor::Randoms
