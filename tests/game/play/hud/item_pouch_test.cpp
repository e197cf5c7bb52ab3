/*
 * Checks the item pouch inside the in-game HUD: how its slots are sorted, when they are enabled,
 * and what short and long touches do. The tests change counts in the pouch state and read the
 * slots back after a frame, always starting with two Bounce Shots and nothing else added.
 */
#include "game/play/hud/hud_test.h"
#include "game/play/hud/in_game_ui.h"
#include "game/play/hud/item_ui.h"

namespace Kesto::Brackle {
namespace {

using enum ItemType;
using testing::ElementsAre;

class ItemPouchTest : public HudTest {
 protected:
  ItemPouchTest() {
    PrepareStage();
    StartStage();
    pouch->Get(BounceShot)->SetCount(2);
    Open<InGameUI>("Ui/Hud");
  }

  // The index is the place on the screen at this moment, not an item type, so it can mean another
  // item after a count changes.
  SceneObject& Slot(int index) const { return *At("Safe/Pouch/Slots").Children()[index]; }
  bool IsEnabled(int index) const { return Slot(index).GetComponentInChildren<ItemButton>()->IsButtonEnabled(); }

  std::vector<ItemType> Order() {
    // A frame must run first, because the slots take their new order from the changed counts only
    // then.
    RunFrames();
    std::vector<ItemType> order;
    for (const auto& slot : At("Safe/Pouch/Slots").GetComponentsInChildren<ItemUI>()) order.push_back(slot->ItemType());
    return order;
  }
};

TEST_F(ItemPouchTest, EmptySlotsStandLastInTheOrderOfTheirTypes) {
  EXPECT_THAT(Order(), ElementsAre(BounceShot, PowerUp, TimeFreezer, Bombify, Electrify, BurningShot));
  pouch->Get(Bombify)->Increment();
  EXPECT_THAT(Order(), ElementsAre(BounceShot, Bombify, PowerUp, TimeFreezer, Electrify, BurningShot));
  EXPECT_EQ(Slot(1).GetComponentInChildren<Text>()->GetText(), "1");
  pouch->Get(BounceShot)->SetCount(0);
  // With no Bounce Shot left, its slot goes back between Electrify and BurningShot, its place by
  // type, and not to the very end.
  EXPECT_THAT(Order(), ElementsAre(Bombify, PowerUp, TimeFreezer, Electrify, BounceShot, BurningShot));
}

TEST_F(ItemPouchTest, OnlyAFilledSlotIsEnabledAndOnlyUntilAnItemIsUsedOnTheShot) {
  EXPECT_TRUE(IsEnabled(0));
  EXPECT_FALSE(IsEnabled(1));
  pouch->SetIsItemUsed(true);
  RunFrames();
  Touch(Slot(0));
  EXPECT_EQ(pouch->Get(BounceShot)->Count(), 2);
}

TEST_F(ItemPouchTest, ALongTouchOpensTheDetailOfAnySlotAndSpendsNothing) {
  // Slot 1 holds no Power-Up at all, yet its detail opens like that of a filled slot.
  for (auto [index, title] : {std::pair{0, "Bounce Shot"}, {1, "Power-Up"}}) {
    Touch(Slot(index), 0.35);
    EXPECT_TRUE(IsShown("ItemDetail"));
    EXPECT_EQ(Label("ItemDetail/Panel/Ribbon/Title"), title);
    Touch(At("ItemDetail/Panel/Item/Slot"));
    Touch(At("ItemDetail/Panel/Close"));
    EXPECT_FALSE(IsShown("ItemDetail"));
  }
  EXPECT_EQ(pouch->Get(BounceShot)->Count(), 2);
}

}  // namespace
}  // namespace Kesto::Brackle
