/*
 * Tests the conversion between 32-bit and 16-bit floats, unpacking against the compiler's own type
 * and packing against chosen values. The converter is a single shared instance, so each test
 * creates it and releases it on leaving.
 */
#include <bit>
#include <cmath>

#include <gtest/gtest.h>

#include "framework/math/qn_half_float.h"

namespace Quarn::Core {
namespace {

TEST(HalfFloat, EveryPatternUnpacksAsTheCompilersOwnAndPacksBack) {
  const auto release = Engine::DisposeOnExit(QnHalfFloat::CreateInstance());
  const auto half = QnHalfFloat::Instance();
  // Wider than the pattern, since a 16-bit counter would never get past 0xFFFF.
  for (uint32_t pattern = 0; pattern <= 0xFFFF; ++pattern) {
    const auto bits = static_cast<uint16_t>(pattern);
    const auto expected = static_cast<float>(std::bit_cast<_Float16>(bits));
    // The compiler's conversion also turns a signalling not-a-number into a quiet one.
    const uint32_t quietBit = std::isnan(expected) ? 0x00400000 : 0;
    // Compares bits, as a not-a-number is unequal to itself and the two zeros compare equal.
    ASSERT_EQ(std::bit_cast<uint32_t>(half->Unpack(bits)) | quietBit, std::bit_cast<uint32_t>(expected)) << pattern;
    ASSERT_EQ(half->Pack(half->Unpack(bits)), bits);
  }
}

// 1.0009 is nearer to the next half, about 1.00098, but drops to 1. 65520 stays at the largest
// finite half, 65504, where rounding to nearest would give infinity. Values below the smallest
// step, about 6e-8, become a zero that keeps its sign.
TEST(HalfFloat, PackingTruncates) {
  const auto release = Engine::DisposeOnExit(QnHalfFloat::CreateInstance());
  for (const auto& [value, bits] : {std::pair{1.0009f, 0x3C00},
                                    {65520.f, 0x7BFF},
                                    {65536.f, 0x7C00},
                                    {-1e9f, 0xFC00},
                                    {1e-8f, 0},
                                    {-1e-8f, 0x8000},
                                    {1.1e-7f, 1}}) {
    EXPECT_EQ(QnHalfFloat::Instance()->Pack(value), bits) << value;
  }
}

}  // namespace
}  // namespace Quarn::Core
