/*
 * Steps a 64-bit state by a multiplication and an addition, and scrambles each state into 32 bits.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/process_state.h"

namespace Engine {

constexpr uint64_t Multiplier = 6364136223846793005u;
constexpr uint64_t Increment = 1442695040888963407u;

RandomGenerator::RandomGenerator(uint64_t seed) : _state((seed + Increment) * Multiplier + Increment) {}

RandomGenerator& RandomGenerator::Shared() { return ProcessState<RandomGenerator>(); }

uint32_t RandomGenerator::Next() {
  const uint64_t state = _state;
  _state = state * Multiplier + Increment;
  return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

uint64_t RandomGenerator::Next64() {
  // Drawn in its own statement because the operands of | have no fixed order.
  const uint64_t high = Next();
  return high << 32 | Next();
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales a draw to the span: from 0 to 6, a draw of 2^31 gives 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

}  // namespace Engine
