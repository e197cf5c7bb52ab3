#pragma once

#include <memory>

#include "app/kesto.h"
#include "engine/tasks/lifetime.h"
#include "foundation/automaton/state_machine.h"
#include "game/core/phases/phase_id.h"

namespace Kesto::Brackle {

class PhaseStateMachine;

/// A step in the flow of the game scene. It must be added to a `PhaseStateMachine`.
class Phase : public Wexlor::Automaton::StateMachine<>::State {
 protected:
  /// At once: this phase is left and the other entered inside the call.
  void ChangePhase(const PhaseId& id) const;

  PhaseStateMachine& Machine() const;
};

/// Phases by name, one at a time. The work that its phases start ends when it is disposed or dropped, and with the
/// lifetime that it was made in.
class PhaseStateMachine final : public Wexlor::Automaton::StateMachine<> {
 public:
  explicit PhaseStateMachine(Lifetime world = Lifetime::Current());
  ~PhaseStateMachine() override { _lifetime.End(); }

  /// Throws if the id is taken.
  void AddPhase(const PhaseId& id, std::shared_ptr<Phase> phase);
  /// At once. Throws for an unknown id, and does nothing for the current one.
  void ChangePhase(const PhaseId& id);
  /// Empty before the first change.
  PhaseId CurrentPhaseId() const { return PhaseId(CurrentStateName()); }

  Lifetime WorkLifetime() const { return _lifetime; }

  /// Forgets the phases without leaving the current one.
  void Dispose() override;

 private:
  Lifetime _world;
  Lifetime _lifetime = _world.CreateChild();
};

}  // namespace Kesto::Brackle
