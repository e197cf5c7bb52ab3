#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/shots/shot_state.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// Shows where its shot would fly, while that is the next one and the player pulls: a dummy body flies through the real
/// field and drops dots on its way.
class ShotTrajectorySimulator final : public InGameBehaviour, public IStageBehaviour, public IAttachable<ShotId> {
 public:
  static void Describe(TypeBuilder<ShotTrajectorySimulator>& type);

  /// Starts the flight again. The invalid level shows nothing.
  void Simulate(const SlingLevel& level);

  Task<> OnAttach(GameContext& context, ShotId shotId) override;
  void OnUpdate(GameContext& context) override;
  void OnRender(GameContext& context) override;

 private:
  void OnPhysicsStep() override;
  void Hide();

  Handle<RigidBody> dummyShot;
  Handle<SpriteRenderer> headSprite;
  std::vector<Handle<SpriteRenderer>> trajectories;
  float maxSimulationSeconds = 1;
  StateRef<ShotState> _state;
  StateRef<CannonState> _collectionState;
  bool _isHidden = false;
};

}  // namespace Kesto::Brackle
