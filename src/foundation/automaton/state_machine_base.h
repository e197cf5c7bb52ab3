#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "foundation/automaton/state.h"
#include "foundation/collections/value_list.h"
#include "foundation/core/bit_set.h"
#include "foundation/messaging/message_receiver.h"

namespace Wexlor::Automaton {

enum class StateMachineFlag {
  EitherStateIsIDisposable,
  EitherStateIsIMessageReceiver,
  EitherTransitionIsIMessageReceiver,
  EitherStateModuleIsIMessageReceiver,
  IsRunning
};

enum class StateEntryFlag {
  StateIsIMessageReceiver,
  EitherTransitionIsIEnterHandler,
  EitherTransitionIsIExitHandler,
  EitherTransitionIsIMessageReceiver,
  EitherStateModuleIsIMessageReceiver,
  IsActive,
  IsOnceEntered
};

enum class TransitionEntryFlag { TransitionIsIEnterHandler, TransitionIsIExitHandler, TransitionIsIMessageReceiver };
enum class ModuleEntryFlag { ModuleIsIMessageReceiver };

/// Runs nested states. The current state and all its ancestors are active together, and a change leaves and enters only
/// those in which the two chains differ. Parent links must not form a circle.
///
/// Handlers may change state, send messages and even dispose the machine, but must not destroy it; their errors pass
/// through. An unknown name is a `KeyNotFoundError` and an unknown id an `OutOfRangeError`, unless said otherwise.
class StateMachineBase : public Engine::IDisposable, public Messaging::IMessageReceiver {
 public:
  /// How many ancestors are looked at for a state's depth.
  static constexpr int CircularReferenceDetectionBorder = 10;
  /// The immediate change that is this deep inside others fails.
  static constexpr int InfinityChangeStateBorder = 10;

  struct TransitionEntry {
    std::shared_ptr<ITransition> Transition;
    StateId To;
    BitSet32 Flags;
  };

  struct ModuleEntry {
    std::shared_ptr<IStateModule> Module;
    BitSet32 Flags;
  };

  struct StateEntry {
    BitSet32 Flags;
    StateId ParentId;
    /// The number of its ancestors when the machine started.
    uint8_t Depth = 0;
    StringId Name;
    std::shared_ptr<IState> State;
    Collections::ValueList<TransitionEntry> Transitions;
    Collections::ValueList<ModuleEntry> Modules;

    /// Entry 0, whose state does nothing.
    static const StateEntry& Invalid();

    StateId Id() const { return State->Id(); }
    bool IsValid() const { return Id().IsValid(); }
    bool HasParent() const { return ParentId.IsValid(); }
    bool IsActive() const { return Flags[StateEntryFlag::IsActive]; }
  };

  explicit StateMachineBase(int capacity = 0);
  StateMachineBase(const StateMachineBase&) = delete;
  StateMachineBase& operator=(const StateMachineBase&) = delete;

  int MaxDepth() const { return _maxDepth; }
  /// From the first change that is asked for.
  bool IsRunning() const { return _flags[StateMachineFlag::IsRunning]; }

  /// Before the first change these are entry 0's.
  StateId CurrentStateId() const { return _currentStateId; }
  const StateEntry& CurrentEntry() const { return GetStateEntry(_currentStateId); }
  std::shared_ptr<IState> CurrentState() const { return CurrentEntry().State; }
  const StringId& CurrentStateName() const { return CurrentEntry().Name; }

  /// An `InvalidCastError` if it is no `TState`, as before the first change.
  template <class TState>
  std::shared_ptr<TState> GetCurrentState() const {
    auto state = std::dynamic_pointer_cast<TState>(CurrentState());
    if (!state) throw Engine::InvalidCastError("The current state is of another type.");
    return state;
  }

  /// Valid until a state is next added.
  const StateEntry& GetStateEntry(StateRef state) const;
  /// Null for a name that no state has.
  std::shared_ptr<IState> GetState(StateRef state) const;
  const StringId& GetStateName(StateRef state) const { return GetStateEntry(state).Name; }
  /// Its name, or without one its id.
  std::string GetStateLabel(StateId id) const;
  bool HasParentState(StateRef state) const { return GetStateEntry(state).HasParent(); }
  /// Null if it has none.
  std::shared_ptr<IState> GetParentState(StateRef state) const;
  bool IsActiveState(StateRef state) const { return GetStateEntry(state).IsActive(); }
  bool IsOnceEntered(StateRef state) const { return GetStateEntry(state).Flags[StateEntryFlag::IsOnceEntered]; }
  StateId GetTransitionTo(const ITransition& transition) const;

  /// The value that has the state's name, if there is one.
  template <NameId TNameId>
  std::optional<TNameId> GetStateNameId(StateRef state) const {
    for (const auto& [name, value] : Engine::TypeOf<TNameId>().EnumValues()) {
      if (GetStateName(state) == name) return static_cast<TNameId>(value);
    }
    return std::nullopt;
  }
  template <NameId TNameId>
  std::optional<TNameId> GetCurrentStateNameId() const {
    return GetStateNameId<TNameId>(_currentStateId);
  }

  /// A name that is taken is an `ArgumentError`; the state has been added by then, but cannot be found by that name.
  template <std::derived_from<IState> TState>
  std::shared_ptr<TState> AddState(const StringId& name, std::shared_ptr<TState> state) {
    AppendState(name, state);
    return state;
  }
  template <NameId TNameId, std::derived_from<IState> TState>
  std::shared_ptr<TState> AddState(TNameId nameId, std::shared_ptr<TState> state) {
    return AddState(StateRef(nameId).Name(), std::move(state));
  }
  template <std::derived_from<IState> TState>
  std::shared_ptr<TState> AddState(std::shared_ptr<TState> state) {
    const auto* named = dynamic_cast<const StateWith::IDefaultName*>(state.get());
    return AddState(named ? named->DefaultName() : StringId(), std::move(state));
  }

  /// Null, the invalid id and the empty name detach the child.
  void SetParentState(StateRef child, StateRef parent);

  template <std::derived_from<ITransition> TTransition>
  std::shared_ptr<TTransition> AddTransition(StateRef from, StateRef to, std::shared_ptr<TTransition> transition) {
    AppendTransition(IdOf(from), IdOf(to), transition);
    return transition;
  }

  template <std::derived_from<IStateModule> TModule>
  std::shared_ptr<TModule> AddModule(StateRef state, std::shared_ptr<TModule> module) {
    AppendModule(IdOf(state), module);
    return module;
  }

  /// The first of them, or null.
  template <class TModule>
  std::shared_ptr<TModule> GetModule(StateRef state) const {
    const auto& modules = GetStateEntry(state).Modules;
    for (int i = 0; i < modules.Count(); ++i) {
      if (auto module = std::dynamic_pointer_cast<TModule>(modules[i].Module)) return module;
    }
    return nullptr;
  }
  /// Appends them to the list.
  template <class TModule>
  void GetModules(StateRef state, std::vector<std::shared_ptr<TModule>>& list) const {
    const auto& modules = GetStateEntry(state).Modules;
    for (int i = 0; i < modules.Count(); ++i) {
      if (auto module = std::dynamic_pointer_cast<TModule>(modules[i].Module)) list.push_back(std::move(module));
    }
  }
  template <class TModule>
  std::vector<std::shared_ptr<TModule>> GetModules(StateRef state) const {
    std::vector<std::shared_ptr<TModule>> list;
    GetModules(state, list);
    return list;
  }

  /// Any change replaces a request that is pending. Changing at once to the invalid id leaves every state.
  void ChangeState(StateRef state, ChangeStateTiming timing = ChangeStateTiming::Immediately);
  /// Updates the active states, ancestors first, and then takes the first transition that can, the current state's
  /// before its ancestors'.
  void Update();

  /// Every active transition and module sees the message. Then the states do, from the current one up, until one
  /// handles it.
  bool OnMessage(const Messaging::MessageSender& sender, Messaging::Message& message) override;

  /// Disposes the states and forgets them, without leaving any. The machine can be built up again.
  void Dispose() override;

 protected:
  virtual void AddStateInternal(StateEntry& entry, IState& state);
  virtual void AddTransitionInternal(StateEntry& from, StateId to, TransitionEntry& transition);
  virtual void AddModuleInternal(StateEntry& entry, ModuleEntry& module);
  /// Leaves the states from `from` up to, and without, `root`.
  virtual void DoExit(StateId from, StateId root);
  /// Runs in `Dispose`, between disposing the states and forgetting them.
  virtual void OnForgettingStates() {}

  int EntryCount() const { return _entries.Count(); }

 private:
  StateId IdOf(StateRef state) const;
  StateEntry& Entry(StateId id);
  StateId ParentOf(StateId id) const;

  void AppendState(const StringId& name, const std::shared_ptr<IState>& state);
  void AppendTransition(StateId from, StateId to, const std::shared_ptr<ITransition>& transition);
  void AppendModule(StateId id, const std::shared_ptr<IStateModule>& module);

  void OnStart();
  void ConfirmHierarchy(StateEntry& entry);
  void ChangeStateInternal(StateId target);
  void ProcessChangeStateRequest();
  void DoEnterHierarchical(StateId id, StateId root);
  void DoUpdateHierarchical(StateId id);
  void DoUpdateTransitionHierarchical();

  // Handlers may add to the tables or empty them, so these hold no reference into one across a call.
  bool Has(StateId id) const { return id.IsValid() && id.Value < _entries.Count(); }
  bool HasFlag(StateId id, StateEntryFlag flag) const { return Has(id) && _entries[id.Value].Flags[flag]; }
  void SetFlag(StateId id, StateEntryFlag flag, bool isSet);
  void CallState(StateId id, void (IState::*handler)());
  template <class Item, class Visit>
  void ForEach(StateId id, Collections::ValueList<Item> StateEntry::* list, Visit visit);

  Collections::ValueList<StateEntry> _entries;
  std::map<std::string, StateId, std::less<>> _nameToState;
  BitSet32 _flags;
  StateId _currentStateId;
  int _maxDepth = 0;
  int _changeStateDepth = 0;
  StateId _requestedStateId;
};

}  // namespace Wexlor::Automaton
