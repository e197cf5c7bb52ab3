/*
 * Checks the page shown before a stage starts: its stage number, medals, limit, enemy panels,
 * buttons and item tray. The states are prepared but the stage is never started, and the page is
 * opened over them.
 */
#include "game/play/hud/next_stage_ui.h"

#include "game/play/hud/hud_test.h"

namespace Kesto::Brackle {
namespace {

using NextStageUITest = HudTest;
using testing::ElementsAre;

TEST_F(NextStageUITest, ShowsTheShotsAndOnePanelForEachColourInTheOrderMet) {
  PrepareStage();
  // Blue comes first and twice, Green once, so two panels are expected with the counts 2 and 1,
  // not three panels.
  for (const EnemyType type : {EnemyType::Blue, EnemyType::Green, EnemyType::Blue}) AddEnemy(type);
  Open<NextStageUI>("Ui/NextStage");
  EXPECT_EQ(Label("Page/Stage/Number"), "2");
  EXPECT_EQ(Label("Page/Medals/Amount"), "1,200");
  EXPECT_EQ(Label("Page/Panel/Limit/Shots/Value"), "07");
  EXPECT_FALSE(IsShown("Page/Panel/Limit/Time"));

  std::vector<std::string> counts;
  for (const auto& panel : At("Page/Panel/Enemies").Children()) {
    counts.push_back(panel->Find("Count")->GetComponent<Text>()->GetText());
  }
  EXPECT_THAT(counts, ElementsAre("2", "1"));
}

TEST_F(NextStageUITest, ShowsATimeLimitRoundedDownInPlaceOfTheShots) {
  // 3599.9 seconds drop to 3599, shown as 59:59. Rounding up, as the running timer does, would
  // give a full hour.
  PrepareStage(3599.9f);
  Open<NextStageUI>("Ui/NextStage");
  EXPECT_EQ(Label("Page/Panel/Limit/Time/Value"), "59:59");
  EXPECT_TRUE(IsShown("Page/Panel/Limit/Time"));
  EXPECT_FALSE(IsShown("Page/Panel/Limit/Shots"));
}

TEST_F(NextStageUITest, ItsButtonsAnswerButItsItemsCannotBeSpent) {
  PrepareStage();
  pouch->Get(ItemType::PowerUp)->Increment();
  const auto page = Open<NextStageUI>("Ui/NextStage");
  page->OnTouchStartButton().AddListener([&] { journal.emplace_back("start"); });
  page->OnTouchBackButton().AddListener([&] { journal.emplace_back("back"); });
  // The item is touched first, so the journal also proves that this touch sets off neither button.
  for (const char* path : {"Page/Tray/Pouch/ItemSlot", "Page/Start", "Page/Back"}) Touch(At(path));
  EXPECT_THAT(journal, ElementsAre("start", "back"));
  EXPECT_EQ(pouch->Get(ItemType::PowerUp)->Count(), 1);

  // Detaching the page must take the behaviours inside it along, or the list below would not be
  // empty.
  Finish(page->DetachAsync());
  EXPECT_THAT(Context().GetBehaviours<IGameBehaviour>(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kesto::Brackle
