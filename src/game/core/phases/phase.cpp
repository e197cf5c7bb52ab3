#include "game/core/phases/phase.h"

#include "engine/core/errors.h"

namespace Kesto::Brackle {

void Phase::ChangePhase(const PhaseId& id) const { Machine().ChangePhase(id); }

PhaseStateMachine& Phase::Machine() const { return Require(dynamic_cast<PhaseStateMachine*>(&OwnedStateMachine())); }

PhaseStateMachine::PhaseStateMachine(Lifetime world) : StateMachine(0), _world(std::move(world)) {}

void PhaseStateMachine::AddPhase(const PhaseId& id, std::shared_ptr<Phase> phase) { AddState(id.Id, std::move(phase)); }

void PhaseStateMachine::ChangePhase(const PhaseId& id) {
  // The caller may be the very work that this change ends.
  const Lifetime::Scope scope(_lifetime);
  ChangeState(id.Id, Wexlor::Automaton::ChangeStateTiming::Immediately);
}

void PhaseStateMachine::Dispose() {
  std::exchange(_lifetime, _world.CreateChild()).End();
  StateMachine::Dispose();
}

}  // namespace Kesto::Brackle
