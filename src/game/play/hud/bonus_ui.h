#pragma once

#include <limits>

#include "framework/math/qn_easing.h"
#include "game/core/store/stage/stage_state.h"
#include "game/play/behaviours/in_game_behaviour.h"
#include "game/play/hud/count_text.h"

namespace Kesto::Brackle {

/// A panel that counts a stage's bonus into the medal total, while what earned it counts down to 0. It only shows the
/// bonus: the end of the stage has worked it out.
class BonusUI : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<BonusUI>& type);

  Task<> OnAttach(GameContext& context) override;
  void OnUpdate(GameContext& context) final;

  void PlayCountUpAnimation() { _countUpStartedAt = Now(); }
  /// The same, ending when the count-up has.
  Task<> PlayCountUpAnimationAsync();

 protected:
  /// The whole number that the count-up has reached on its way between the two.
  int Counted(int from, int to) const;

 private:
  static constexpr float NotStarted = std::numeric_limits<float>::max();

  virtual void UpdateCounts(const StageState& stage) = 0;

  /// The game clock, or 0 without one.
  float Now() const;

  Handle<Text> medalAmountText;
  float countUpDuration = 1.5f;
  Quarn::Core::QnEasing::Type easingType = Quarn::Core::QnEasing::Type::Linear;

  float _countUpStartedAt = NotStarted;
  CountText _medalText;
};

}  // namespace Kesto::Brackle
