/*
 * Turns a clock value, a number or sixteen bytes into four words of state, then draws from them.
 * The ranged draws reshape one result of `GetRandomUint32`, which alone advances the state.
 */
#include "framework/math/qn_xor_shift.h"

#include "engine/core/errors.h"
#include "engine/platform/application.h"
#include "framework/math/qn_mathf.h"

namespace Quarn::Core {
namespace {

constexpr uint32_t SeedInPlaceOfZero = 65916491;

uint32_t Scramble(uint32_t word, uint32_t factor) { return (word ^ word >> 11) * factor; }

}  // namespace

QnXorShift::QnXorShift() {
  const auto sinceEpoch = Engine::Application::GetHost().WallClock().time_since_epoch();
  SetSeed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()));
}

// The factors are odd, so `Scramble` maps only zero to zero. Replacing a zero seed thus keeps all
// four words nonzero.
void QnXorShift::SetSeed(uint32_t seed) {
  x = Scramble(seed == 0 ? SeedInPlaceOfZero : seed, 0xBB091937);
  y = Scramble(x, 0xA4B30C5D);
  z = Scramble(y, 0xD9D93EA1);
  w = Scramble(z, 0x4FDB1C3F);
}

void QnXorShift::SetSeed(std::span<const uint8_t> seed) {
  if (seed.size() < 16) throw Engine::OutOfRangeError("A seed needs sixteen bytes.");
  const auto wordAt = [seed](size_t at) {
    return seed[at] | uint32_t{seed[at + 1]} << 8 | uint32_t{seed[at + 2]} << 16 | uint32_t{seed[at + 3]} << 24;
  };
  x = wordAt(0);
  y = wordAt(4);
  z = wordAt(8);
  w = wordAt(12);
  // The generator never leaves the state of all zeros.
  if ((x | y | z | w) == 0) SetSeed(0);
}

int QnXorShift::Range(int min, int max) {
  // Unsigned wraparound copes with negative bounds: from -5 to 5 the span is 10, and the word 13
  // gives -5 + 3 = -2.
  return static_cast<int>(Range(static_cast<uint32_t>(min), static_cast<uint32_t>(max)));
}

uint32_t QnXorShift::Range(uint32_t min, uint32_t max) {
  // Drawn before the test, so equal bounds use up a step too.
  const uint32_t word = GetRandomUint32();
  return min == max ? min : min + word % (max - min);
}

float QnXorShift::Range(float min, float max) {
  return QnMathf::Clamp((max - min) * (static_cast<float>(GetRandomUint32()) * 0x1p-32f) + min, min, max);
}

uint32_t QnXorShift::GetRandomUint32() {
  // Has to be taken before `x` is overwritten below.
  const uint32_t t = x ^ x << 11;
  x = y;
  y = z;
  z = w;
  w ^= w >> 19 ^ t ^ t >> 8;
  return w;
}

}  // namespace Quarn::Core
