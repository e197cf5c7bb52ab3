/*
 * Checks small value types and helpers: string ids and their JSON form, hash combination, bit
 * sets, the range of an enum and relative comparison of floats. The tests share no state; the
 * enums serve the range test, and Motion wraps an id in a described type so that it can go through
 * JSON.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/json_records.h"
#include "foundation/core/bit_set.h"
#include "foundation/core/enum_utility.h"
#include "foundation/core/hash_code_utility.h"
#include "foundation/core/primitive_extensions.h"
#include "foundation/core/string_id.h"

namespace Wexlor {
namespace {

// The lowest value stands in the middle, so taking the first as the minimum would give 3 instead
// of -1.
enum class Floor { Attic = 3, Cellar = -1, Roof = 7 };
// It has no description, and its range is then reported as 0 to 0.
enum class Undescribed { Only };

void Describe(Engine::TypeBuilder<Floor>& type) {
  type.Values({{"Attic", Floor::Attic}, {"Cellar", Floor::Cellar}, {"Roof", Floor::Roof}});
}

struct Motion {
  SerializedStringId name;

  static void Describe(Engine::TypeBuilder<Motion>& type) { type.Field("name", &Motion::name); }
};

TEST(StringId, IsInvalidWithoutText) {
  for (const StringId& id : {StringId(), StringId(""), StringId(static_cast<const char*>(nullptr))}) {
    EXPECT_FALSE(id.IsValid());
    EXPECT_TRUE(id == StringId::Invalid);
  }
}

TEST(StringId, LooksAtTheHashOnlyBetweenIds) {
  const StringId idle = "Idle";
  // One bit of the hash is flipped under the same text. Comparing two ids with == needs both hash
  // and text to match, whereas Equals and a comparison with plain text go by the text.
  const StringId forged("Idle", idle.HashCode() ^ 1);
  EXPECT_FALSE(forged == idle);
  EXPECT_TRUE(forged.Equals(idle));
  EXPECT_TRUE(forged == "Idle" && std::string("Idle") == forged);
  EXPECT_FALSE(StringId("Walk", idle.HashCode()) == idle);
}

TEST(StringId, IgnoresCaseOnlyWhenAskedTo) {
  EXPECT_FALSE(StringId("Idle") == StringId("IDLE"));
  // The first two entries differ only in case and collapse into one, which leaves two with
  // "Idler".
  const std::unordered_set<CaseIgnoredStringId> ids{StringId("Idle").ToCaseIgnored(), "IDLE", "Idler"};
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_TRUE(CaseIgnoredStringId("Idle") == "iDLE");
}

TEST(SerializedStringId, NeverTrustsAStoredHash) {
  for (const char* json : {R"({"name": {"_value": "Idle", "_hashCode": 7}})", R"({"name": "Idle"})"}) {
    const Motion motion = Engine::FromJson<Motion>(json);
    // Ids compare by hash as well, so equality here shows that the stored 7 did not become the
    // hash. A name written as a plain string loads too.
    EXPECT_TRUE(motion.name == StringId("Idle")) << json;
    EXPECT_TRUE(StringId(Engine::FromJson<Motion>(Engine::ToJson(motion)).name) == StringId("Idle"));
  }
  // Without a text the stored hash is dropped and the id is invalid.
  const Motion blank = Engine::FromJson<Motion>(R"({"name": {"_hashCode": 7}})");
  EXPECT_EQ(blank.name.HashCode(), 0);
  EXPECT_FALSE(blank.name.IsValid());
  EXPECT_TRUE(Engine::FromJson<Motion>(Engine::ToJson(Motion{StringId::Invalid})).name == StringId::Invalid);
}

TEST(HashCodeUtility, RotatesAndWraps) {
  // Both results fit rotating the hash left by 5, adding the hash and xoring in the next value: 1
  // gives 32 + 1 = 33, and 33 xor 2 is 35.
  EXPECT_EQ(HashCodeUtility::Combine(1, 2), 35);
  EXPECT_EQ(static_cast<uint32_t>(HashCodeUtility::Combine(INT32_MAX, -1, 3)), 2147484226u);
}

TEST(BitSet, TakesPositionsModuloItsSize) {
  BitSet32 bits;
  // Position 33 wraps to bit 1 and -1 to bit 31, which gives 0x80000002.
  bits.Set(33);
  bits.Set(-1);
  EXPECT_EQ(bits.Value, 0x80000002u);
  EXPECT_EQ(bits.RightShift(31).Value, 1u);
  // A shift by 33 counts as a shift by 1: bit 31 falls out and bit 1 moves to bit 2, giving 4.
  EXPECT_EQ(bits.LeftShift(33).Value, 4u);
  bits.Set(31, false);
  bits.Flip(0);
  EXPECT_EQ(bits.ToString(), "11");
  EXPECT_EQ(bits.Not().Count(), 30);
  EXPECT_TRUE(bits.Or(bits.Not()).All() && bits.Xor(bits).None() && bits.And({1}).Any());
  EXPECT_TRUE(BitSet64{2}.Test(65));
}

TEST(BitSet, PrintsAndHashesAllItsBits) {
  const BitSet64 high{uint64_t{1} << 32};
  EXPECT_EQ(high.ToString(), "1" + std::string(32, '0'));
  // Bit 32 alone hashes to 1, so the upper half takes part in the hash.
  EXPECT_EQ(high.GetHashCode(), 1);
  EXPECT_EQ(BitSet32().ToString(), "0");
  EXPECT_EQ(BitSet32{BitSet32::AllOne}.GetHashCode(), -1);
}

TEST(EnumUtility, FindsTheEndsWhereverTheyAreDeclared) {
  using Ends = std::pair<int64_t, int64_t>;
  EXPECT_EQ(EnumUtility::GetMinMaxInternal(Engine::TypeOf<Floor>()), Ends(-1, 7));
  EXPECT_EQ(EnumUtility::GetMinMaxInternal(Engine::TypeOf<Undescribed>()), Ends(0, 0));
}

TEST(PrimitiveExtensions, ComparesFloatsRelatively) {
  // A gap of 0.5 passes at a million while 1e-6 fails against zero, so one fixed tolerance could
  // not satisfy these checks.
  EXPECT_TRUE(PrimitiveExtensions::AlmostEquals(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(PrimitiveExtensions::AlmostEquals(1e6f, 1e6f + 2));
  EXPECT_TRUE(PrimitiveExtensions::AlmostEquals(0, 0));
  EXPECT_FALSE(PrimitiveExtensions::AlmostEquals(0, 1e-6f));
}

}  // namespace
}  // namespace Wexlor
