/*
 * Tests the scalar helpers for wrapping, rounding and extremes, and the random generator for its
 * sequence and seeding. The helper results stand in one table of actual and expected values. The
 * generator is deterministic, so its draws are compared with fixed numbers.
 */
#include "framework/math/qn_mathf.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "framework/math/qn_xor_shift.h"

namespace Quarn::Core {
namespace {

TEST(QnMathf, WrapsAndRounds) {
  const int integers[] = {3, 9, -2};
  // Wrapping brings negative values into range, -1 of 360 giving 359, and a cycle of length 0
  // gives 0. INT_MIN with -1 stands here because the plain remainder is undefined in C++. Halves
  // round to the even neighbour: 2.5 to 2, 3.5 to 4.
  const std::pair<float, float> cases[] = {
      {QnMathf::Repeat(-1, 360), 359}, {QnMathf::DeltaAngle(10, 350), -20}, {QnMathf::DeltaAngle(0, 180), 180},
      {QnMathf::PingPong(3, 2), 1},    {QnMathf::PingPong(4.5f, 2), 0.5f},  {QnMathf::CyclicInt(-1, 4), 3},
      {QnMathf::CyclicInt(-8, 4), 0},  {QnMathf::CyclicInt(5, 0), 0},       {QnMathf::CyclicInt(INT_MIN, -1), 0},
      {QnMathf::Round(2.5f), 2},       {QnMathf::RoundToInt(3.5f), 4},      {QnMathf::Round(-2.5f), -2},
      {QnMathf::Log(8, 2), 3},         {QnMathf::Max(integers), 9},         {QnMathf::Min(integers), -2}};
  for (const auto& row : cases) EXPECT_EQ(row.first, row.second) << "row " << &row - cases;

  EXPECT_TRUE(QnMathf::Approximately(1, 1.0000001f));
  EXPECT_FALSE(QnMathf::Approximately(0, 1e-30f));
  EXPECT_THROW(QnMathf::Max(std::span<const float>()), Engine::OutOfRangeError);
}

TEST(QnXorShift, GivesThePublishedSequenceFromThePublishedState) {
  // 123456789, 362436069, 521288629 and 88675123.
  const uint8_t state[] = {0x15, 0xCD, 0x5B, 0x07, 0xE5, 0x55, 0x9A, 0x15,
                           0xB5, 0x3B, 0x12, 0x1F, 0x33, 0x13, 0x49, 0x05};
  QnXorShift generator(1);
  generator.SetSeed(state);
  for (const uint32_t word : {3701687786u, 458299110u, 2500872618u}) EXPECT_EQ(generator.GetRandomUint32(), word);
  // The state needs all sixteen bytes.
  EXPECT_THROW(generator.SetSeed(std::span(state).first(15)), Engine::OutOfRangeError);
}

TEST(QnXorShift, EveryDrawTakesOneStep) {
  // State carries over from draw to draw, so adding, dropping or reordering one changes the
  // numbers expected after it.
  QnXorShift generator(1);
  EXPECT_EQ(generator.Range(5, 5), 5);
  EXPECT_EQ(generator.Range(-5, 10), -1);
  EXPECT_EQ(generator.Range(10u, 20u), 11u);
  EXPECT_FLOAT_EQ(generator.Range(2.0f, 4.0f), 2.1970434f);
}

TEST(QnXorShift, ASeedOfZeroInEitherFormIsReplaced) {
  const uint8_t zeros[16] = {};
  QnXorShift fromBytes(1);
  fromBytes.SetSeed(zeros);
  // A xorshift state of nothing but zeros would yield zeros for ever, so both forms must fall back
  // to this seed.
  const uint32_t expected = QnXorShift(65916491).GetRandomUint32();
  EXPECT_EQ(fromBytes.GetRandomUint32(), expected);
  EXPECT_EQ(QnXorShift(0).GetRandomUint32(), expected);
}

}  // namespace
}  // namespace Quarn::Core
