/*
 * Fills lookup tables once, when the singleton is created, and afterwards converts by lookup,
 * shift and addition. The upper bits of a number, its sign and exponent, pick a table row, and the
 * mantissa is then added to what that row supplies.
 */
#include "framework/math/qn_half_float.h"

#include <bit>
#include <utility>

namespace Quarn::Core {
namespace {

constexpr uint32_t SingleSign = 0x80000000;
constexpr uint32_t SingleExponentOne = 0x00800000;
constexpr uint16_t HalfSign = 0x8000;
constexpr uint16_t HalfInfinity = 0x7C00;

/// The single that equals the denormal half with this mantissa.
uint32_t NormalizeDenormal(uint32_t halfMantissa) {
  // Shifts until the implicit leading bit appears, lowering the exponent each time. 0x200 takes
  // one step and gives 0x38000000, which is 2^-15. Zero would loop forever.
  uint32_t mantissa = halfMantissa << 13;
  uint32_t exponent = 0x38800000;
  for (; (mantissa & SingleExponentOne) == 0; mantissa <<= 1) exponent -= SingleExponentOne;
  return (mantissa & ~SingleExponentOne) | exponent;
}

/// For the singles with this exponent: the half to start from, and how far their mantissa is shifted before it is
/// added.
std::pair<int, int> BaseAndShift(int exponent) {
  // A shift of 24 clears the whole 23-bit mantissa.
  if (exponent < -24) return {0, 24};
  if (exponent < -14) return {0x0400 >> (-exponent - 14), -exponent - 1};
  if (exponent <= 15) return {(exponent + 15) << 10, 13};
  return {HalfInfinity, exponent < 128 ? 24 : 13};
}

}  // namespace

uint16_t QnHalfFloat::Pack(float value) const {
  const auto bits = std::bit_cast<uint32_t>(value);
  const uint32_t row = bits >> 23;
  // 1.5 is 0x3FC00000: row 127 gives 0x3C00 and shift 13, so the result is 0x3C00 + 0x200 =
  // 0x3E00.
  return static_cast<uint16_t>(FloatToHalfBaseTable[row] + ((bits & 0x007FFFFF) >> FloatToHalfShiftTable[row]));
}

float QnHalfFloat::Unpack(uint16_t value) const {
  const int row = value >> 10;
  return std::bit_cast<float>(HalfToFloatMantissaTable[HalfToFloatOffsetTable[row] + (value & 0x3FF)] +
                              HalfToFloatExponentTable[row]);
}

void QnHalfFloat::OnSingletonCreated() {
  BuildHalfToFloatTables();
  BuildFloatToHalfTables();
}

void QnHalfFloat::BuildHalfToFloatTables() {
  // Starts at 1 because entry 0 must stay zero.
  for (uint32_t i = 1; i < 1024; ++i) HalfToFloatMantissaTable[i] = NormalizeDenormal(i);
  for (uint32_t i = 0; i < 1024; ++i) HalfToFloatMantissaTable[1024 + i] = 0x38000000 + (i << 13);
  for (uint32_t i = 0; i < 32; ++i) {
    // Row 31 needs a larger step, so that adding 0x38000000 reaches the single's infinity,
    // 0x7F800000.
    HalfToFloatExponentTable[i] = i == 31 ? 0x47800000 : i << 23;
    HalfToFloatExponentTable[32 + i] = SingleSign | HalfToFloatExponentTable[i];
    HalfToFloatOffsetTable[i] = HalfToFloatOffsetTable[32 + i] = i == 0 ? 0 : 1024;
  }
}

void QnHalfFloat::BuildFloatToHalfTables() {
  for (int i = 0; i < 256; ++i) {
    const auto [base, shift] = BaseAndShift(i - 127);
    FloatToHalfBaseTable[i] = static_cast<uint16_t>(base);
    FloatToHalfBaseTable[256 + i] = static_cast<uint16_t>(HalfSign | base);
    FloatToHalfShiftTable[i] = FloatToHalfShiftTable[256 + i] = static_cast<uint8_t>(shift);
  }
}

}  // namespace Quarn::Core
