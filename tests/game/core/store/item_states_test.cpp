/*
 * Checks item counts, when an item can be used, and how the pouch is written as JSON. An item
 * needs a count above zero and, except for the TimeFreezer, a shot in the magazine of the
 * context's CannonState.
 */
#include <climits>

#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/store_test.h"

namespace Kesto::Brackle {
namespace {

using testing::ElementsAre;

using ItemStatesTest = StoreTest;

TEST_F(ItemStatesTest, ACountIsHeldInRangeOnlyWhenItIsRaisedOrSet) {
  // A stored count is kept as it is until it is raised: 150 then becomes 99, INT_MAX does not
  // overflow, and -3 becomes 0 rather than -2.
  for (const auto& [stored, raised] : {std::pair{0, 1}, {99, 99}, {150, 99}, {INT_MAX, 99}, {-3, 0}}) {
    const auto item = ItemStateFactory::Create(ItemType::Bombify, stored);
    EXPECT_EQ(item->Count(), stored);
    item->Increment();
    EXPECT_EQ(item->Count(), raised);
  }
  const auto item = ItemStateFactory::Create(ItemType::TimeFreezer, 0);
  // Consuming has no lower limit, so the caller has to check CanUse first.
  item->Consume();
  EXPECT_EQ(item->Count(), -1);
  EXPECT_THAT([] { ItemStateFactory::Create(static_cast<ItemType>(6), 1); },
              testing::ThrowsMessage<OutOfRangeError>(testing::HasSubstr("Invalid Item Type")));
}

TEST_F(ItemStatesTest, AllButTheTimeFreezerNeedAShotInTheMagazine) {
  ItemPouchState pouch;
  const auto usable = [&] {
    std::vector<ItemType> types;
    for (const auto& [type, item] : pouch.Items()) {
      EXPECT_EQ(item->ItemType(), type);
      if (item->CanUse(Context())) types.push_back(type);
    }
    return types;
  };
  for (const auto& [type, item] : pouch.Items()) item->Increment();
  EXPECT_THAT(usable(), ElementsAre(ItemType::TimeFreezer));
  // A cannon with an empty magazine changes nothing; the shot added below is what makes all six
  // usable.
  const auto cannon = Context().EmplaceState<CannonState>(0.f);
  EXPECT_THAT(usable(), ElementsAre(ItemType::TimeFreezer));
  cannon->EnqueueToMagazine(ShotId::Create());
  EXPECT_EQ(usable().size(), 6);
  for (const auto& [type, item] : pouch.Items()) item->Consume();
  EXPECT_THAT(usable(), testing::IsEmpty());
}

TEST_F(ItemStatesTest, ThePouchIsReportedByNameInTheOrderOfTheTypes) {
  ItemPouchState pouch;
  // The count of 150 is reported unchanged, since writing does not limit it.
  pouch.Items()[ItemType::BounceShot] = ItemStateFactory::Create(ItemType::BounceShot, 150);
  pouch.Get(ItemType::PowerUp)->Increment();
  EXPECT_EQ(pouch.ToJson(),
            R"({"PowerUp":1,"TimeFreezer":0,"Bombify":0,"Electrify":0,"BounceShot":150,"BurningShot":0})");
}

}  // namespace
}  // namespace Kesto::Brackle
