#pragma once

#include <vector>

#include "game/play/gimmicks/damage_target_gimmick.h"

namespace Kesto::Brackle {

class Shot;

/// Holds the shots below it until it is broken, and then throws them away from what broke it. It stays attached, with
/// its frame hidden, for the rest of the stage.
class Cage final : public DamageTargetGimmick {
 public:
  static void Describe(TypeBuilder<Cage>& type);

  const std::vector<Handle<Shot>>& Shots() const { return _shots; }
  void SetShots(std::vector<Handle<Shot>> shots) { _shots = std::move(shots); }
  void SetHitStopSeconds(float seconds) { hitStopSeconds = seconds; }

  void Defeat(const IDamageSource& source) override;

  Task<> OnAttach(GameContext& context) override;
  /// Shows the shots inside as the cage appears, so that it is never seen empty.
  void OnDidAttach(GameContext& context, bool isActive) override;
  Task<> OnActivate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;
  Task<> DetachAsync() override;

 private:
  bool IsBurning() const override { return _state->IsBurning() && !_state->Hp().IsDefeated(); }

  Handle<SceneObject> cageFrame;
  Handle<SceneObject> cageContent;
  std::vector<Handle<Shot>> _shots;
};

}  // namespace Kesto::Brackle
