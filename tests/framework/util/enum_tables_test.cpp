/*
 * Checks the tables built from an enum's described members: values, names, extremes and a
 * dictionary. The enums cover members declared out of order, two names for one value, and no
 * members.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "framework/util/qn_enum_tables.h"

namespace Quarn::Core {
namespace {

enum class Floor { Roof = 9, Cellar = -1, Ground = 0 };
enum class Aliased { First, Default = First };
enum class Bare {};

void Describe(Engine::TypeBuilder<Floor>& type) {
  type.Values({{"Roof", Floor::Roof}, {"Cellar", Floor::Cellar}, {"Ground", Floor::Ground}});
}

void Describe(Engine::TypeBuilder<Aliased>& type) {
  type.Values({{"First", Aliased::First}, {"Default", Aliased::Default}});
}

TEST(QnEnumTables, ListByUnsignedValueButCompareBySign) {
  using enum Floor;
  // Read as unsigned, -1 is the largest value, so Cellar comes last in the lists, while the
  // minimum below still goes by sign.
  EXPECT_THAT(QnEnumValues<Floor>::Values(), testing::ElementsAre(Ground, Roof, Cellar));
  EXPECT_EQ(QnEnumNames<Floor>::Names().back(), QnString("Cellar"));
  EXPECT_EQ(QnEnumMinMax<Floor>::MinValue(), Cellar);
  EXPECT_EQ(QnEnumMinMax<Floor>::MaxValue(), Roof);
  EXPECT_EQ(QnEnumDictionary<Floor>::Dictionary().at(QnString("Roof")), Roof);
  // 42 belongs to no member; the conversion passes it through unchecked.
  EXPECT_EQ(QnEnumHelper::EnumToInt(QnEnumHelper::IntToEnum<Floor>(42)), 42);
}

TEST(QnEnumTables, CopeWithNoMembersAndRefuseAliasesAsKeys) {
  EXPECT_EQ(QnEnumMinMax<Bare>::MaxValue(), Bare{});
  // Both names stand for 0. The list keeps two entries, but the dictionary refuses the pair.
  EXPECT_EQ(QnEnumValues<Aliased>::Length(), 2);
  EXPECT_THROW(QnEnumDictionary<Aliased>::Dictionary(), Engine::ArgumentError);
}

}  // namespace
}  // namespace Quarn::Core
