#pragma once

#include <cstdint>
#include <span>

namespace Quarn::Core {

/// What the random points and the lotteries draw from. `QnXorShift` is the one kind there is.
class IQnRandomGenerator {
 public:
  virtual ~IQnRandomGenerator() = default;

  /// From `min` up to but not including `max`; `min` when they are equal.
  virtual int Range(int min, int max) = 0;
  virtual uint32_t Range(uint32_t min, uint32_t max) = 0;
  /// From `min` to `max`, which rounding can reach.
  virtual float Range(float min, float max) = 0;
  virtual uint32_t GetRandomUint32() = 0;
};

/// The xorshift128 generator. Every draw takes one step, so a seed gives the same sequence everywhere.
class QnXorShift final : public IQnRandomGenerator {
 public:
  /// Seeded with the host's clock, in milliseconds.
  QnXorShift();
  explicit QnXorShift(uint32_t seed) { SetSeed(seed); }

  void SetSeed(uint32_t seed);
  /// Takes the state from the first sixteen bytes, as little-endian words, and throws if there are fewer. All zero acts
  /// as the seed 0.
  void SetSeed(std::span<const uint8_t> seed);

  int Range(int min, int max) override;
  uint32_t Range(uint32_t min, uint32_t max) override;
  float Range(float min, float max) override;
  uint32_t GetRandomUint32() override;

 private:
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t z = 0;
  uint32_t w = 0;
};

}  // namespace Quarn::Core
