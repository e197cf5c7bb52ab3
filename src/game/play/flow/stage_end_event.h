#pragma once

#include <cstdint>

#include "game/core/events/in_game_event.h"
#include "game/core/store/stage/medal_amount.h"

namespace Kesto::Brackle {

enum class StageEndType : int32_t { Clear = 0, Failure = 1, TimeUp = 2, Retire = 3 };

/// Closes a stage: settles its bonus, reports it, and stores the progress. A retire earns nothing and stores nothing,
/// so what was found or spent in the stage is as if it had not been.
class StageEndEvent final : public InGameEvent<StageEndEvent> {
 public:
  auto Payload() { return std::tie(_endType); }

  bool IsClear() const { return _endType == StageEndType::Clear; }

 private:
  void Execute(GameContext& context) override;

  void SettleBonus(GameContext& context) const;
  MedalAmount AcquiredMedalAmount(GameContext& context) const;
  /// The player's medals, with those that this stage earns.
  MedalAmount NewTotal(GameContext& context) const;
  void Report(GameContext& context) const;

  void ClearStage(GameContext& context) const;
  void Failure(GameContext& context) const;
  void TimeUpStage(GameContext& context) const { Failure(context); }
  static void SaveStorage(GameContext& context, MedalAmount medalAmount, int clearedStageNumber);

  StageEndType _endType = StageEndType::Clear;
  MedalAmount _acquiredMedalAmount;
};

}  // namespace Kesto::Brackle
