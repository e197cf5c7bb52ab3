/*
 * Runs a hierarchical state machine whose states sit in a list indexed by id, with a placeholder
 * at 0 for "no state". `ChangeState` finds the nearest active ancestor of the target, leaves
 * states from the inside up to it, and enters from there down to the target. `Update` carries out
 * stored requests, updates from the outermost state inwards, and then tries the transitions.
 * Handlers may change state, add to the machine or dispose of it while a walk is under way, so the
 * walks check ids again at each step and hold what they call.
 */
#include "foundation/automaton/state_machine_base.h"

#include <fmt/core.h>

namespace Wexlor::Automaton {
namespace {

using Messaging::IMessageReceiver;

// The highest state id and the highest transition index, as each takes 16 bits. It also masks the
// index out of a transition id.
constexpr int MaxIndex = 0xFFFF;

// Fills entry 0, so that looking up the invalid id yields a harmless object instead of null.
class InvalidState final : public IState {
 public:
  StateId Id() const override { return StateId::Invalid; }
  void SetId(StateId) override {}
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}
};

// Asked once when an object is added. The answer is kept in flags, which spare the later walks a
// cast for each object.
template <class Capability, class T>
bool Offers(T& object) {
  return dynamic_cast<Capability*>(&object) != nullptr;
}

}  // namespace

const StateMachineBase::StateEntry& StateMachineBase::StateEntry::Invalid() {
  static const StateEntry entry{.State = std::make_shared<InvalidState>()};
  return entry;
}

// One more than the capacity, for the placeholder entry.
StateMachineBase::StateMachineBase(int capacity) : _entries(std::min(capacity, MaxIndex) + 1) {
  _entries.Add(StateEntry::Invalid());
}

StateId StateMachineBase::IdOf(StateRef state) const {
  if (!state.IsName()) {
    // The invalid id passes, because entry 0 exists. Callers rely on this to name "no state", for
    // instance to detach a parent.
    if (state.Id().Value < _entries.Count()) return state.Id();
    throw Engine::OutOfRangeError(fmt::format("No state has the id {}.", state.Id().Value));
  }
  const auto found = _nameToState.find(state.Name());
  if (found == _nameToState.end()) throw Engine::KeyNotFoundError(fmt::format("No state is named {}.", state.Name()));
  return found->second;
}

StateMachineBase::StateEntry& StateMachineBase::Entry(StateId id) { return _entries[IdOf(id).Value]; }

// Gives the invalid id instead of throwing, which lets a walk up the parents simply end.
StateId StateMachineBase::ParentOf(StateId id) const { return Has(id) ? _entries[id.Value].ParentId : StateId(); }

const StateMachineBase::StateEntry& StateMachineBase::GetStateEntry(StateRef state) const {
  return _entries[IdOf(state).Value];
}

std::shared_ptr<IState> StateMachineBase::GetState(StateRef state) const {
  // An unknown name gives null, whereas an unknown id throws.
  return state.IsName() && !_nameToState.contains(state.Name()) ? nullptr : GetStateEntry(state).State;
}

std::string StateMachineBase::GetStateLabel(StateId id) const {
  return GetStateName(id).IsValid() ? GetStateName(id).Value() : id.ToString();
}

std::shared_ptr<IState> StateMachineBase::GetParentState(StateRef state) const {
  return HasParentState(state) ? GetState(GetStateEntry(state).ParentId) : nullptr;
}

StateId StateMachineBase::GetTransitionTo(const ITransition& transition) const {
  const auto& transitions = GetStateEntry(transition.GetStateId()).Transitions;
  // The low 16 bits: id 0x00030002 is the transition with index 2 of state 3.
  const int index = transition.Id() & MaxIndex;
  if (index >= transitions.Count()) throw Engine::OutOfRangeError("The state has no such transition.");
  return transitions[index].To;
}

void StateMachineBase::AppendState(const StringId& name, const std::shared_ptr<IState>& state) {
  // The count includes entry 0 and equals the next id, so 65535 is the last one given out.
  if (_entries.Count() > MaxIndex) throw Engine::OutOfRangeError("The machine has no id left for another state.");
  const StateId id(_entries.Count());
  Engine::Require(state).SetId(id);
  const std::string text = name.Value();  // NOLINT(performance-unnecessary-copy-initialization): `name` may move.
  AddStateInternal(_entries.Add({.Name = name, .State = state}), *state);
  if (!text.empty() && !_nameToState.emplace(text, id).second) {
    throw Engine::ArgumentError(fmt::format("A state is already named {}.", text));
  }
}

void StateMachineBase::AddStateInternal(StateEntry& entry, IState& state) {
  if (Offers<Engine::IDisposable>(state)) _flags.Set(StateMachineFlag::EitherStateIsIDisposable);
  if (Offers<IMessageReceiver>(state)) {
    _flags.Set(StateMachineFlag::EitherStateIsIMessageReceiver);
    entry.Flags.Set(StateEntryFlag::StateIsIMessageReceiver);
  }
}

void StateMachineBase::SetParentState(StateRef child, StateRef parent) {
  // An empty name or the invalid id detaches the child.
  Entry(IdOf(child)).ParentId = parent.IsName() && parent.Name().empty() ? StateId::Invalid : IdOf(parent);
}

void StateMachineBase::AppendTransition(StateId from, StateId to, const std::shared_ptr<ITransition>& transition) {
  const int index = Entry(from).Transitions.Count();
  if (index > MaxIndex) throw Engine::OutOfRangeError("The state has no id left for another transition.");
  // State 3 with index 2 gives 196610. The shift is unsigned because ids from 32768 up reach the
  // sign bit; `GetStateId` still recovers them, since it cuts the shifted value back to 16 bits.
  Engine::Require(transition).SetId(static_cast<int32_t>(uint32_t{from.Value} << 16) | index);
  TransitionEntry added{transition, to};
  AddTransitionInternal(Entry(from), to, added);
  // The entry is looked up afresh, since the hook above runs overridable code that may add states
  // and so move the entries.
  Entry(from).Transitions.Add(std::move(added));
}

void StateMachineBase::AddTransitionInternal(StateEntry& from, StateId, TransitionEntry& transition) {
  // Each capability is marked on the transition and also on its state, so that a walk can skip a
  // state that has none. Message receivers are marked on the machine as well, which can spare the
  // whole walk.
  if (Offers<TransitionWith::IEnterHandler>(*transition.Transition)) {
    from.Flags.Set(StateEntryFlag::EitherTransitionIsIEnterHandler);
    transition.Flags.Set(TransitionEntryFlag::TransitionIsIEnterHandler);
  }
  if (Offers<TransitionWith::IExitHandler>(*transition.Transition)) {
    from.Flags.Set(StateEntryFlag::EitherTransitionIsIExitHandler);
    transition.Flags.Set(TransitionEntryFlag::TransitionIsIExitHandler);
  }
  if (Offers<IMessageReceiver>(*transition.Transition)) {
    _flags.Set(StateMachineFlag::EitherTransitionIsIMessageReceiver);
    from.Flags.Set(StateEntryFlag::EitherTransitionIsIMessageReceiver);
    transition.Flags.Set(TransitionEntryFlag::TransitionIsIMessageReceiver);
  }
}

void StateMachineBase::AppendModule(StateId id, const std::shared_ptr<IStateModule>& module) {
  if (!module) Engine::ThrowMissingReference();
  ModuleEntry added{module};
  AddModuleInternal(Entry(id), added);
  Entry(id).Modules.Add(std::move(added));
}

void StateMachineBase::AddModuleInternal(StateEntry& entry, ModuleEntry& module) {
  if (!Offers<IMessageReceiver>(*module.Module)) return;
  _flags.Set(StateMachineFlag::EitherStateModuleIsIMessageReceiver);
  entry.Flags.Set(StateEntryFlag::EitherStateModuleIsIMessageReceiver);
  module.Flags.Set(ModuleEntryFlag::ModuleIsIMessageReceiver);
}

void StateMachineBase::SetFlag(StateId id, StateEntryFlag flag, bool isSet) {
  if (Has(id)) Entry(id).Flags.Set(flag, isSet);
}

void StateMachineBase::CallState(StateId id, void (IState::*handler)()) {
  // The temporary shared pointer keeps the state alive until its handler returns, even if the
  // handler disposes of the machine.
  if (Has(id)) std::invoke(handler, GetState(id));
}

template <class Item, class Visit>
void StateMachineBase::ForEach(StateId id, Collections::ValueList<Item> StateEntry::* list, Visit visit) {
  // Entry and count are read again on each round, and the item is copied, because the visitor may
  // add items, move the entries or clear them. Items appended meanwhile are visited too.
  for (int i = 0; Has(id) && i < (Entry(id).*list).Count(); ++i) visit(Item((Entry(id).*list)[i]));
}

void StateMachineBase::OnStart() {
  for (int id = 0; id < _entries.Count(); ++id) {
    ConfirmHierarchy(_entries[id]);
    _maxDepth = std::max<int>(_maxDepth, _entries[id].Depth);
  }
  _flags.Set(StateMachineFlag::IsRunning);
}

// Climbs until it meets a top state or an ancestor whose depth is known, then adds the steps
// taken. For C in B in A, with C handled first, B is passed over as not worked out yet and A gives
// 0 + 2. The step limit ends the climb if the parents form a ring.
void StateMachineBase::ConfirmHierarchy(StateEntry& entry) {
  StateId above = entry.ParentId;
  for (int steps = 1; above.IsValid() && steps <= CircularReferenceDetectionBorder; ++steps) {
    const StateEntry& ancestor = Entry(above);
    if (!ancestor.HasParent() || ancestor.Depth != 0) {
      // The depth has to fit in 8 bits, so 255 is the deepest level.
      if (!std::in_range<uint8_t>(ancestor.Depth + steps)) throw Engine::OutOfRangeError("States are nested too deep.");
      entry.Depth = ancestor.Depth + steps;
      return;
    }
    above = ancestor.ParentId;
  }
}

void StateMachineBase::ChangeState(StateRef state, ChangeStateTiming timing) {
  // Resolved before anything else, so an unknown name or id throws with the machine unchanged.
  const StateId target = IdOf(state);
  if (!IsRunning()) OnStart();
  if (timing == ChangeStateTiming::Later) {
    // Replaces an earlier request; only the latest is carried out.
    _requestedStateId = target;
    return;
  }
  ++_changeStateDepth;
  // Lowers the count on exceptions as well, so a throwing handler does not use up the nesting
  // limit.
  const Engine::ScopeExit leave([this] { --_changeStateDepth; });
  if (_changeStateDepth >= InfinityChangeStateBorder) {
    throw Engine::InvalidOperationError("ChangeState request may be infinite looping.");
  }
  // An immediate change overrides a waiting request. Those that handlers make during the change
  // are stored afresh and carried out below.
  _requestedStateId = StateId::Invalid;
  ChangeStateInternal(target);
  ProcessChangeStateRequest();
}

// The request is cleared before it is carried out, or it would repeat for ever. Each chained
// request nests another `ChangeState`, so endless `Later` requests reach the limit too.
void StateMachineBase::ProcessChangeStateRequest() {
  while (_requestedStateId.IsValid()) ChangeState(std::exchange(_requestedStateId, StateId::Invalid));
}

void StateMachineBase::ChangeStateInternal(StateId target) {
  if (target == _currentStateId) return;
  // For B and C inside A, going from B to C finds A as root: B is left, C is entered, and A is not
  // touched. Going from B to A only leaves B, without entering A again.
  StateId root = target;
  while (root.IsValid() && !IsActiveState(root)) root = ParentOf(root);
  if (root != _currentStateId) DoExit(_currentStateId, root);
  // Checked again, because an exit handler may have disposed of the machine. It is set before
  // entering, so enter handlers already see the new state as current.
  _currentStateId = Has(target) ? target : StateId::Invalid;
  DoEnterHierarchical(_currentStateId, root);
}

// Leaves from the inside outwards, stopping short of `root`. Within a state the transitions hear
// first, then the modules, then the state itself, which is the reverse of entering. The state
// counts as active until its handlers are done.
void StateMachineBase::DoExit(StateId from, StateId root) {
  for (StateId id = from; Has(id) && id != root; id = ParentOf(id)) {
    if (HasFlag(id, StateEntryFlag::EitherTransitionIsIExitHandler)) {
      ForEach(id, &StateEntry::Transitions, [](const TransitionEntry& entry) {
        if (!entry.Flags[TransitionEntryFlag::TransitionIsIExitHandler]) return;
        dynamic_cast<TransitionWith::IExitHandler&>(*entry.Transition).OnExit();
      });
    }
    ForEach(id, &StateEntry::Modules, [](const ModuleEntry& entry) { entry.Module->OnExit(); });
    CallState(id, &IState::OnExit);
    SetFlag(id, StateEntryFlag::IsActive, false);
  }
}

void StateMachineBase::DoEnterHierarchical(StateId id, StateId root) {
  if (!Has(id) || id == root) return;
  // Recursing before doing anything makes the outermost state enter first.
  DoEnterHierarchical(ParentOf(id), root);
  SetFlag(id, StateEntryFlag::IsActive, true);
  CallState(id, &IState::OnEnter);
  ForEach(id, &StateEntry::Modules, [](const ModuleEntry& entry) { entry.Module->OnEnter(); });
  if (HasFlag(id, StateEntryFlag::EitherTransitionIsIEnterHandler)) {
    ForEach(id, &StateEntry::Transitions, [](const TransitionEntry& entry) {
      if (!entry.Flags[TransitionEntryFlag::TransitionIsIEnterHandler]) return;
      dynamic_cast<TransitionWith::IEnterHandler&>(*entry.Transition).OnEnter();
    });
  }
  // Set last, so that during the first entry the handlers still read it as false.
  SetFlag(id, StateEntryFlag::IsOnceEntered, true);
}

void StateMachineBase::Update() {
  ProcessChangeStateRequest();
  DoUpdateHierarchical(_currentStateId);
  // Requests made during the update are carried out before the transitions are tried, so it is the
  // new state's transitions that are asked.
  ProcessChangeStateRequest();
  DoUpdateTransitionHierarchical();
}

void StateMachineBase::DoUpdateHierarchical(StateId id) {
  if (!Has(id)) return;
  const StateId current = _currentStateId;
  DoUpdateHierarchical(ParentOf(id));
  // An ancestor's update may have changed the state, and then the inner states of the old one are
  // not updated.
  if (_currentStateId != current) return;
  CallState(id, &IState::OnUpdate);
  ForEach(id, &StateEntry::Modules, [](const ModuleEntry& entry) { entry.Module->OnUpdate(); });
}

void StateMachineBase::DoUpdateTransitionHierarchical() {
  // An optional, because the invalid id is a real destination here: it leaves all active states.
  std::optional<StateId> target;
  // Inner states come before outer ones, and transitions go in the order of adding. Once one
  // agrees, no further predicate is called. The change itself waits until the walk is over.
  for (StateId id = _currentStateId; Has(id) && !target; id = ParentOf(id)) {
    ForEach(id, &StateEntry::Transitions, [&target](const TransitionEntry& entry) {
      if (!target && entry.Transition->CanTransit()) target = entry.To;
    });
  }
  if (target) ChangeState(*target);
}

bool StateMachineBase::OnMessage(const Messaging::MessageSender& sender, Messaging::Message& message) {
  const auto offer = [&](auto& object) { return dynamic_cast<IMessageReceiver&>(object).OnMessage(sender, message); };
  // Without any receiver of the kind, the walk starts at the invalid id and ends at once.
  const auto first = [this](StateMachineFlag flag) { return _flags[flag] ? _currentStateId : StateId::Invalid; };

  for (StateId id = first(StateMachineFlag::EitherTransitionIsIMessageReceiver); Has(id); id = ParentOf(id)) {
    if (!HasFlag(id, StateEntryFlag::EitherTransitionIsIMessageReceiver)) continue;
    ForEach(id, &StateEntry::Transitions, [&](const TransitionEntry& entry) {
      // The result is ignored: transitions and modules can observe a message but not keep it from
      // the states.
      if (entry.Flags[TransitionEntryFlag::TransitionIsIMessageReceiver]) offer(*entry.Transition);
    });
  }
  for (StateId id = first(StateMachineFlag::EitherStateModuleIsIMessageReceiver); Has(id); id = ParentOf(id)) {
    if (!HasFlag(id, StateEntryFlag::EitherStateModuleIsIMessageReceiver)) continue;
    ForEach(id, &StateEntry::Modules, [&](const ModuleEntry& entry) {
      if (entry.Flags[ModuleEntryFlag::ModuleIsIMessageReceiver]) offer(*entry.Module);
    });
  }
  for (StateId id = first(StateMachineFlag::EitherStateIsIMessageReceiver); Has(id); id = ParentOf(id)) {
    // The innermost state that handles the message ends the walk, and outer states do not get it.
    if (HasFlag(id, StateEntryFlag::StateIsIMessageReceiver) && offer(*GetState(id))) return true;
  }
  return false;
}

void StateMachineBase::Dispose() {
  const bool hasDisposables = _flags[StateMachineFlag::EitherStateIsIDisposable];
  // Cleared before the loop, so that a state which disposes of the machine in turn does not cause
  // a second round.
  _flags.Reset(StateMachineFlag::EitherStateIsIDisposable);
  for (int id = 1; hasDisposables && id < _entries.Count(); ++id) {
    if (const auto state = std::dynamic_pointer_cast<Engine::IDisposable>(_entries[id].State)) state->Dispose();
  }
  // Derived classes still need the entries here, so this comes before they are dropped.
  OnForgettingStates();
  // Also ends the running status, so the next `ChangeState` works out the hierarchy again.
  _flags.Reset();
  _currentStateId = StateId::Invalid;
  // The request would name a state that is gone, or one that is added later under the same id.
  _requestedStateId = StateId::Invalid;
  _nameToState.clear();
  // Keeps the placeholder, so the machine can be filled again with ids from 1.
  _entries.Resize(1);
}

}  // namespace Wexlor::Automaton
