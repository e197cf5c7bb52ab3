#pragma once

#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// A behaviour that is added to someone else's object for a while. When it is detached it goes alone: the object and
/// the other behaviours on it stay.
class GuestBehaviour : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<GuestBehaviour>& type) {
    type.Base<InGameBehaviour>().Implements<IStageBehaviour>();
  }

  Task<> OnActivate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;
  Task<> DetachAsync() override;

 protected:
  /// Seconds of the game clock since it was activated or restarted.
  float Elapsed(const GameContext& context) const;
  void Restart(const GameContext& context);

 private:
  float _startedAt = 0;
};

}  // namespace Kesto::Brackle
