/*
 * Runs the preview flight of one shot. Simulate() puts the dummy back to the start and launches
 * it, and the physics steps then place each dot where the dummy is when that dot falls due. The
 * shot's state keeps the time: OnUpdate stops the dummy after the maximum, and OnRender hides
 * everything once the state no longer simulates.
 */
#include "game/play/shots/shot_trajectory_simulator.h"

#include "game/core/context/game_context.h"
#include "game/play/behaviours/in_game_helper.h"
#include "game/play/sling/cannon_events.h"

namespace Kesto::Brackle {

void ShotTrajectorySimulator::Describe(TypeBuilder<ShotTrajectorySimulator>& type) {
  using Simulator = ShotTrajectorySimulator;
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("dummyShot", &Simulator::dummyShot)
      .Field("headSprite", &Simulator::headSprite)
      .Field("trajectories", &Simulator::trajectories)
      .Field("maxSimulationSeconds", &Simulator::maxSimulationSeconds);
}

void ShotTrajectorySimulator::Simulate(const SlingLevel& level) {
  if (level == SlingLevel::Invalid) return Hide();
  _isHidden = false;
  dummyShot->SetKinematic(false);
  dummyShot->SetPosition(GetTransform().Position());
  dummyShot->SetRotation(0);
  dummyShot->SetAngularVelocity(0);
  dummyShot->Owner().SetActive(true);
  dummyShot->SetVelocity(level.Velocity());
  headSprite->SetColor(level.SimulatorColor());
  for (const auto& dot : trajectories) {
    // Switching the dots off also marks them as not yet placed, which is what OnPhysicsStep
    // checks.
    dot->Owner().SetActive(false);
    dot->SetColor(level.SimulatorColor());
  }
}

Task<> ShotTrajectorySimulator::OnAttach(GameContext& context, ShotId shotId) {
  _state = context.GetState<ShotState>(shotId);
  _collectionState = context.GetState<CannonState>();
  return InGameBehaviour::OnAttach(context);
}

void ShotTrajectorySimulator::OnUpdate(GameContext&) {
  // Simulators of shots further back in the queue stay idle.
  if (!_collectionState->IsNextShot(_state->ShotId())) return;
  if (_state->CanStartSimulation()) DispatchEvent(SimulateShotEvent::Create());
  if (_state->SimulatingDuration() > maxSimulationSeconds) InGameHelper::StopPhysics(*dummyShot);
}

void ShotTrajectorySimulator::OnRender(GameContext&) {
  if (!_state->IsSimulating()) Hide();
}

void ShotTrajectorySimulator::OnPhysicsStep() {
  if (_isHidden || !_state || !_state->IsSimulating()) return;
  // With 1 second and 10 dots the interval is 0.1: the first dot is due at once, the fourth at 0.3
  // and the last at 0.9.
  const float interval = maxSimulationSeconds / static_cast<float>(trajectories.size());
  for (size_t i = 0; i < trajectories.size() && _state->SimulatingDuration() >= interval * static_cast<float>(i); ++i) {
    SceneObject& dot = trajectories[i]->Owner();
    // A dot that is already out keeps its place on the path.
    if (dot.IsActive()) continue;
    dot.SetActive(true);
    dot.GetTransform().SetPosition(dummyShot->Position());
  }
}

void ShotTrajectorySimulator::Hide() {
  // OnRender calls this in every frame without a simulation, so only the first call does the work.
  // The flag starts as false, which lets that first call put everything away.
  if (std::exchange(_isHidden, true)) return;
  const auto putAway = [this](SceneObject& object) {
    object.SetActive(false);
    object.GetTransform().SetPosition(GetTransform().Position());
  };
  InGameHelper::StopPhysics(*dummyShot);
  putAway(dummyShot->Owner());
  for (const auto& dot : trajectories) putAway(dot->Owner());
}

}  // namespace Kesto::Brackle
