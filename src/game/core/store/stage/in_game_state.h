#pragma once

#include <string>

#include "game/core/store/stage/medal_amount.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle {
class PlayerStorage;
}

namespace Kesto::Brackle::inline Store {

/// Where the player is in the game. It is the one state that lasts from stage to stage.
class InGameState final : public State {
 public:
  /// 1 for the first stage.
  int StageNumber() const { return _stageNumber; }
  void SetStageNumber(int number) { _stageNumber = number; }
  const std::string& StagePath() const { return _stagePath; }
  bool IsPlaying() const { return _isPlaying; }
  /// The player's total, without what the current stage has brought.
  Store::MedalAmount MedalAmount() const { return _medalAmount; }
  void SetMedalAmount(Store::MedalAmount amount) { _medalAmount = amount; }

  /// Moves on to the stage after the last one cleared.
  void Initialize(const PlayerStorage& storage);
  void PrepareStage(std::string stagePath) { _stagePath = std::move(stagePath); }
  void StartStage() { _isPlaying = true; }
  void EndStage() { _isPlaying = false; }

 private:
  int _stageNumber = 0;
  std::string _stagePath;
  bool _isPlaying = false;
  Store::MedalAmount _medalAmount;
};

}  // namespace Kesto::Brackle::inline Store
