/*
 * Checks the weighted draw of a context: shares follow weights, nothing is drawn without weight,
 * and a negative sum throws.
 */
#include <map>

#include "game/core/game_core_test.h"

namespace Kesto::Brackle {
namespace {

struct Row final : ILotContent {
  Row(float weight) : weight(weight) {}
  float Weight() const override { return weight; }
  float weight;
};

using LotTest = GameCoreTest;

TEST_F(LotTest, DrawsRowsInProportionToTheirWeights) {
  const std::vector<Row> rows{0, 1, 0, 3, 0};
  std::map<const Row*, int> draws;
  for (int i = 0; i < 4000; ++i) ++draws[Context().Lot(rows)];
  EXPECT_EQ(draws[&rows[1]] + draws[&rows[3]], 4000);
  // Weight 1 of 4 gives 1000 of 4000 draws; the margin of 150 is over five standard deviations, so
  // chance rarely fails this.
  EXPECT_NEAR(draws[&rows[1]], 1000, 150);
}

TEST_F(LotTest, GivesNothingWithoutWeightAndRefusesANegativeSum) {
  EXPECT_FALSE(Context().Lot(std::vector<Row>{}));
  EXPECT_FALSE(Context().Lot(std::vector<Row>{0, 0}));
  EXPECT_THROW(Context().Lot(std::vector<Row>{1, -2}), OutOfRangeError);
}

}  // namespace
}  // namespace Kesto::Brackle
