#pragma once

#include <string>
#include <vector>

#include "game/core/store/items/item_type.h"
#include "game/play/flow/in_game.h"
#include "support/engine_test.h"

namespace Kesto::Brackle {

/// The whole program in the game scene, with stages that the test writes, played by the pointer.
class PlayTest : public Testing::EngineTest {
 protected:
  /// Where the weakest shot passes, half a second after it is fired.
  static constexpr std::string_view InLine = "[-3.55, 0]";
  /// Beyond the walls.
  static constexpr std::string_view OutOfReach = "[20, 0]";

  /// A meadow stage: `stage` has fields of its `Stage`, and `children` what is placed in it.
  static std::string StageOf(std::string_view children, std::string_view stage = "");
  /// An entry for `children`, with a comma after it.
  static std::string Place(std::string_view source, std::string_view position);
  static std::string Green(std::string_view position) { return Place("Enemies/Locators/Green", position); }

  /// Makes these the game's stages, as "Stages/Test1" and so on.
  void WriteStages(const std::vector<std::string>& stages) const;
  /// The stored progress, as its JSON text.
  void WriteProgress(const std::string& record);
  /// Starts the program in the game scene. Unless `awaitPage` is false, it goes on to the next-stage page.
  void OpenGame(bool awaitPage = true);
  /// From the next-stage page to the first aiming turn, through any tutorial.
  void StartStage();
  /// Opens the game at this stage, as the second of three, and starts it.
  void Play(const std::string& stage, std::string_view items = "");

  void Tap(Vector2 point, double holdSeconds = 0.05);
  /// The middle of the active object whose path ends in this way.
  Vector2 PointOf(std::string_view pathEnd) const;
  Vector2 SlotOf(ItemType type) const;
  /// Presses, and pulls down into the level's band.
  void Pull(int level);
  void Shoot(int level = 1);
  void Retire();
  /// Taps until the phase is another.
  void TapOn();

  GameContext& Context() const;
  /// Empty outside play.
  PhaseId CurrentPhase() const;
  [[nodiscard]] bool Reaches(const PhaseId& phase, double maxSeconds = 15);

  /// As it is in the data folder; null if there is none.
  Json StoredProgress() const;
  /// The parameters of each logged event of that name.
  std::vector<Json> Logged(std::string_view event) const;

 private:
  Vector2 _pointer;
};

}  // namespace Kesto::Brackle
