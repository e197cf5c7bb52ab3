/*
 * Shows a row for each enemy colour in the stage's defeat counts, and runs the numbers down to 0
 * while the base runs the medal total up. The base's update calls `UpdateCounts`, and both use
 * `Counted`, so all the numbers move in step.
 */
#include "game/play/hud/defeat_enemy_bonus_ui.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace Kesto::Brackle {

void DefeatEnemyBonusUI::Describe(TypeBuilder<DefeatEnemyBonusUI>& type) {
  type.Base<BonusUI>()
      .Field("greenEnemyContainer", &DefeatEnemyBonusUI::greenEnemyContainer)
      .Field("blueEnemyContainer", &DefeatEnemyBonusUI::blueEnemyContainer)
      .Field("redEnemyContainer", &DefeatEnemyBonusUI::redEnemyContainer)
      .Field("greenEnemyText", &DefeatEnemyBonusUI::greenEnemyText)
      .Field("blueEnemyText", &DefeatEnemyBonusUI::blueEnemyText)
      .Field("redEnemyText", &DefeatEnemyBonusUI::redEnemyText);
}

Task<> DefeatEnemyBonusUI::OnAttach(GameContext& context) {
  // New wrappers on each attach start again from 0, whatever an earlier stage left in them.
  _greenEnemyText = CountText(greenEnemyText);
  _redEnemyText = CountText(redEnemyText);
  _blueEnemyText = CountText(blueEnemyText);
  return BonusUI::OnAttach(context);
}

void DefeatEnemyBonusUI::UpdateCounts(const StageState& stage) {
  const auto& counts = stage.DefeatedEnemyCounts();
  // A row depends on the entry being there, not on its number: an entry of 0 still shows.
  greenEnemyContainer->SetActive(counts.contains(EnemyType::Green));
  blueEnemyContainer->SetActive(counts.contains(EnemyType::Blue));
  redEnemyContainer->SetActive(counts.contains(EnemyType::Red));
  // Before the count-up this gives the full count. Half-way through a linear one, 7 is down to 3.5
  // and shows as 4.
  for (const auto& [type, count] : counts) TextOf(type).Update(Counted(count, 0));
}

CountText& DefeatEnemyBonusUI::TextOf(EnemyType type) {
  switch (type) {
    case EnemyType::Green:
      return _greenEnemyText;
    case EnemyType::Red:
      return _redEnemyText;
    case EnemyType::Blue:
      return _blueEnemyText;
  }
  throw OutOfRangeError(fmt::format("Invalid Enemy Type {0}", static_cast<int>(type)));
}

}  // namespace Kesto::Brackle
