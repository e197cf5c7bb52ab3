/*
 * Adds a typed context and message dispatchers to the state handling of `StateMachineBase`, and
 * supplies the bases from which states, transitions and modules are made. While an object is being
 * added, the machine hands itself to it through `IInjectStateMachine`. Helpers such as
 * `State::ChangeState` call back into that machine, so they throw until the object has been added.
 * The link is a bare pointer, which `Withdraw` clears on disposal and destruction. Messages go to
 * the base class first, then to the dispatchers from the current depth outwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/automaton/state_machine_base.h"
#include "foundation/messaging/message_dispatcher.h"

// class Idle : public StateMachine<>::State {
//   void OnUpdate() override { ChangeState("Walk"); }
// };
// StateMachine<> machine;
// machine.AddState("Idle", std::make_shared<Idle>());
// machine.ChangeState("Idle");
namespace Wexlor::Automaton {

/// The context of a machine that needs none. All such machines share one.
struct EmptyContext {
  // Made on the first call; as a function-local static it is initialized once even if several
  // threads call at the same time.
  static const std::shared_ptr<EmptyContext>& Value() {
    static const auto value = std::make_shared<EmptyContext>();
    return value;
  }
};

// Declared ahead because the callback types below name the anonymous classes, which in turn derive
// from classes nested in the machine. A default template argument may be given only once, so it
// stands here and not at the definition.
template <class TContext = EmptyContext>
class StateMachine;
template <class TContext>
class AnonymousState;
template <class TContext>
class AnonymousTransition;

/// A base for a state, transition or module that wants to be given its machine. The machine takes itself back when it
/// is disposed or destroyed.
template <class TContext>
class IInjectStateMachine {
 public:
  virtual ~IInjectStateMachine() = default;

  bool HasOwnedStateMachine() const { return _machine != nullptr; }
  /// Throws a `MissingReferenceError` while it has none.
  StateMachine<TContext>& OwnedStateMachine() const { return Engine::Require(_machine); }
  // Null takes the machine away again. An override has to call this version too, or
  // `OwnedStateMachine` goes on throwing and `Withdraw` does not recognise the object.
  virtual void SetOwnedStateMachine(StateMachine<TContext>* machine) { _machine = machine; }

  TContext& GetContext() const { return OwnedStateMachine().Context(); }

 private:
  // Not owned. It stays valid because the machine clears it before it goes away.
  StateMachine<TContext>* _machine = nullptr;
};

namespace StateWith {
using Automaton::IInjectStateMachine;
}
namespace TransitionWith {
using Automaton::IInjectStateMachine;
}
namespace StateModuleWith {
using Automaton::IInjectStateMachine;
}

/// A state machine with a context for its states, and a message dispatcher for each depth of nesting.
template <class TContext>
class StateMachine : public StateMachineBase {
 public:
  class State;
  template <class TNameId>
  class NamedState;
  class Transition;
  class StateModule;

  using Dispatcher = Messaging::MessageDispatcher<TContext>;
  using StateCallback = std::function<void(AnonymousState<TContext>&)>;
  using TransitionPredicate = std::function<bool(AnonymousTransition<TContext>&)>;

  explicit StateMachine(std::shared_ptr<TContext> context, int capacity = 0)
      : StateMachineBase(capacity), _context(std::move(context)) {}
  // The constraint leaves this constructor out for any other context, so such a machine cannot be
  // made without being given one.
  explicit StateMachine(int capacity = 0)
    requires std::same_as<TContext, EmptyContext>
      : StateMachine(EmptyContext::Value(), capacity) {}
  // Has to happen here, while the entries of the base class still exist. States are held by shared
  // pointers and may outlive the machine, and would otherwise keep a dangling pointer to it.
  ~StateMachine() override { Withdraw(); }

  TContext& Context() const { return Engine::Require(_context); }

  using StateMachineBase::AddState;
  using StateMachineBase::AddTransition;

  /// Any of the callbacks may be empty.
  std::shared_ptr<AnonymousState<TContext>> AddState(const StringId& name, StateCallback onEnter = nullptr,
                                                     StateCallback onUpdate = nullptr, StateCallback onExit = nullptr) {
    return AddState(
        name, std::make_shared<AnonymousState<TContext>>(std::move(onEnter), std::move(onUpdate), std::move(onExit)));
  }
  // The constraint keeps this overload apart from the one that takes a name first. The state gets
  // an empty name, which `AppendState` does not register, so refer to it by its id or by the
  // returned pointer.
  template <std::invocable<AnonymousState<TContext>&> Enter>
  std::shared_ptr<AnonymousState<TContext>> AddState(Enter onEnter, StateCallback onUpdate = nullptr,
                                                     StateCallback onExit = nullptr) {
    return AddState(StringId(), std::move(onEnter), std::move(onUpdate), std::move(onExit));
  }

  std::shared_ptr<AnonymousTransition<TContext>> AddTransition(StateRef from, StateRef to,
                                                               TransitionPredicate canTransit) {
    return AddTransition(from, to, std::make_shared<AnonymousTransition<TContext>>(std::move(canTransit)));
  }

  /// Shared by the states of one depth, and reset whenever one of them is left. It gets what no state has handled.
  Dispatcher& GetScopedDispatcher(const IState& state) {
    // The depth comes from the entry, where `OnStart` works it out from the parents.
    const size_t depth = GetStateEntry(state).Depth;
    if (depth >= _scopedDispatchers.size()) _scopedDispatchers.resize(depth + 1);
    // Dispatchers are made on first use. Holding them by pointer keeps a returned reference valid
    // when a deeper state makes the vector grow.
    if (!_scopedDispatchers[depth]) _scopedDispatchers[depth] = std::make_unique<Dispatcher>(_context);
    return *_scopedDispatchers[depth];
  }

  bool OnMessage(const Messaging::MessageSender& sender, Messaging::Message& message) override {
    if (StateMachineBase::OnMessage(sender, message)) return true;
    // With the current state at depth 2, the dispatchers 2, 1 and 0 are asked in turn until one
    // handles the message. Depths for which nobody has asked for a dispatcher are passed over.
    for (int depth = CurrentEntry().Depth; depth >= 0; --depth) {
      if (DispatcherAt(depth) && DispatcherAt(depth)->Dispatch(sender, message)) return true;
    }
    return false;
  }

  void Dispose() override {
    // Without dispatchers the range is 0 to -1, and the loop does nothing.
    ResetDispatchers(0, static_cast<int>(_scopedDispatchers.size()) - 1);
    StateMachineBase::Dispose();
  }

 protected:
  void AddStateInternal(StateEntry& entry, IState& state) override {
    StateMachineBase::AddStateInternal(entry, state);
    // By now the state has its id and its entry, so an override of `SetOwnedStateMachine` can use
    // both. Its name is registered only afterwards and cannot be looked up yet.
    Inject(state);
  }

  void AddTransitionInternal(StateEntry& from, StateId to, TransitionEntry& transition) override {
    StateMachineBase::AddTransitionInternal(from, to, transition);
    // The transition has its id but is not in the state's list yet, so `GetTransitionTo` throws if
    // it is called during the injection.
    Inject(*transition.Transition);
  }

  void AddModuleInternal(StateEntry& entry, ModuleEntry& module) override {
    StateMachineBase::AddModuleInternal(entry, module);
    Inject(*module.Module);
  }

  void DoExit(StateId from, StateId root) override {
    // Both depths are read before the exit handlers run, because a handler may dispose of the
    // machine and the ids would then no longer be found. Leaving depth 2 for a root at depth 0
    // gives 1 and 2, so the dispatcher of the root is kept. With no root, the range starts at 0.
    const int outermost = root.IsValid() ? GetStateEntry(root).Depth + 1 : 0;
    const int innermost = GetStateEntry(from).Depth;
    StateMachineBase::DoExit(from, root);
    // Comes after the handlers, so a state can still use its dispatcher in `OnExit`.
    ResetDispatchers(outermost, innermost);
  }

 private:
  // `Dispose` of the base class calls this before it drops the entries that `Withdraw` walks
  // through.
  void OnForgettingStates() override { Withdraw(); }

  template <class T>
  void Inject(T& object) {
    // Objects that do not derive from the injection base, or do so for another context type, are
    // left alone.
    if (auto* injectable = dynamic_cast<IInjectStateMachine<TContext>*>(&object))
      injectable->SetOwnedStateMachine(this);
  }

  void Withdraw() {
    const auto withdraw = [this](auto& object) {
      auto* injected = dynamic_cast<IInjectStateMachine<TContext>*>(&object);
      // An object that has since been added to another machine keeps that one. The first check is
      // needed because `OwnedStateMachine` throws when there is none.
      if (injected && injected->HasOwnedStateMachine() && &injected->OwnedStateMachine() == this) {
        injected->SetOwnedStateMachine(nullptr);
      }
    };
    // Starts at the placeholder entry 0, whose state takes no machine and is therefore unaffected.
    for (int id = 0; id < EntryCount(); ++id) {
      const StateEntry& entry = GetStateEntry(StateId(id));
      withdraw(*entry.State);
      for (int i = 0; i < entry.Transitions.Count(); ++i) withdraw(*entry.Transitions[i].Transition);
      for (int i = 0; i < entry.Modules.Count(); ++i) withdraw(*entry.Modules[i].Module);
    }
  }

  // Null both for a depth beyond the list and for one whose dispatcher has not been made.
  Dispatcher* DispatcherAt(int depth) const {
    return depth < std::ssize(_scopedDispatchers) ? _scopedDispatchers[depth].get() : nullptr;
  }

  void ResetDispatchers(int outermost, int innermost) {
    for (int depth = outermost; depth <= innermost; ++depth) {
      if (DispatcherAt(depth)) DispatcherAt(depth)->Reset();
    }
  }

  // Shared with each scoped dispatcher, which is constructed from it.
  std::shared_ptr<TContext> _context;
  // Indexed by depth; an element is null until `GetScopedDispatcher` is called for that depth.
  std::vector<std::unique_ptr<Dispatcher>> _scopedDispatchers;
};

/// A state that works on its machine without naming itself.
template <class TContext>
class StateMachine<TContext>::State : public IState, public IInjectStateMachine<TContext> {
 public:
  StateId Id() const override { return _id; }
  void SetId(StateId id) override { _id = id; }
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}

  const StringId& GetName() const { return Machine().GetStateName(_id); }
  bool HasParent() const { return Machine().HasParentState(_id); }
  std::shared_ptr<IState> GetParent() const { return Machine().GetParentState(_id); }
  bool IsOnceEntered() const { return Machine().IsOnceEntered(_id); }
  Dispatcher& GetScopedDispatcher() const { return Machine().GetScopedDispatcher(*this); }

  /// A name that no state has detaches it.
  void SetParent(StateRef parent) { Machine().SetParentState(_id, Machine().GetState(parent)); }
  // With `Immediately`, this state may already have been left when the call returns, so code after
  // it should not assume that the state is active. With `Later`, only a request is stored.
  void ChangeState(StateRef target, ChangeStateTiming timing = ChangeStateTiming::Immediately) {
    Machine().ChangeState(target, timing);
  }

  /// Takes a transition, or a predicate.
  template <class T>
  auto AddTransition(StateRef to, T transition) {
    // The source is given by id, so the state must have been added to the machine first. The same
    // holds for the module functions below.
    return Machine().AddTransition(_id, to, std::move(transition));
  }

  template <class TModule>
  std::shared_ptr<TModule> AddModule(std::shared_ptr<TModule> module) {
    return Machine().AddModule(_id, std::move(module));
  }
  template <class TModule>
  std::shared_ptr<TModule> GetModule() const {
    return Machine().template GetModule<TModule>(_id);
  }
  template <class TModule>
  std::vector<std::shared_ptr<TModule>> GetModules() const {
    return Machine().template GetModules<TModule>(_id);
  }
  template <class TModule>
  void GetModules(std::vector<std::shared_ptr<TModule>>& list) const {
    Machine().GetModules(_id, list);
  }

 private:
  StateMachine& Machine() const { return this->OwnedStateMachine(); }

  // Invalid until the machine assigns it on adding.
  StateId _id;
};

/// A state that knows the `NameId` which stands for its name.
template <class TContext>
template <class TNameId>
class StateMachine<TContext>::NamedState : public StateMachine<TContext>::State {
 public:
  std::optional<TNameId> GetNameId() const {
    // Only a name id that was found is remembered; an empty result is looked up again on the next
    // call.
    if (!_nameId) _nameId = this->OwnedStateMachine().template GetStateNameId<TNameId>(this->Id());
    return _nameId;
  }

 private:
  mutable std::optional<TNameId> _nameId;
};

/// A transition that is not given its machine.
class AbstractTransition : public ITransition {
 public:
  int32_t Id() const override { return _id; }
  void SetId(int32_t id) override { _id = id; }

 private:
  int32_t _id = 0;
};

template <class TContext>
class StateMachine<TContext>::Transition : public AbstractTransition, public IInjectStateMachine<TContext> {
 public:
  // Never fires unless a derived class overrides it.
  bool CanTransit() override { return false; }

  /// The state that it leads from.
  std::shared_ptr<IState> GetState() const { return this->OwnedStateMachine().GetState(GetStateId()); }
  // Works from the source state's id in the upper half of the transition's own id, so no pointer
  // to the state is needed.
  bool IsOnceEntered() const { return this->OwnedStateMachine().IsOnceEntered(GetStateId()); }
  StateId GetTransitionTo() const { return this->OwnedStateMachine().GetTransitionTo(*this); }
};

template <class TContext>
class StateMachine<TContext>::StateModule : public IStateModule, public IInjectStateMachine<TContext> {
 public:
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}
};

/// A state made of callbacks, any of which may be empty.
template <class TContext>
class AnonymousState final : public StateMachine<TContext>::State {
 public:
  using Callback = std::function<void(AnonymousState&)>;

  explicit AnonymousState(Callback onEnter = nullptr, Callback onUpdate = nullptr, Callback onExit = nullptr)
      : _onEnter(std::move(onEnter)), _onUpdate(std::move(onUpdate)), _onExit(std::move(onExit)) {}

  void OnEnter() override { Call(_onEnter); }
  void OnUpdate() override { Call(_onUpdate); }
  void OnExit() override { Call(_onExit); }

 private:
  void Call(const Callback& callback) {
    // Calling an empty `std::function` throws, hence the check.
    if (callback) callback(*this);
  }

  Callback _onEnter;
  Callback _onUpdate;
  Callback _onExit;
};

template <class TContext>
class AnonymousTransition final : public StateMachine<TContext>::Transition {
 public:
  explicit AnonymousTransition(std::function<bool(AnonymousTransition&)> canTransit)
      : _canTransit(std::move(canTransit)) {
    // Refused at construction, so a missing predicate shows up where the transition is added and
    // not in a later update.
    if (!_canTransit) throw Engine::ArgumentNullError("canTransit");
  }

  bool CanTransit() override { return _canTransit(*this); }

 private:
  std::function<bool(AnonymousTransition&)> _canTransit;
};

}  // namespace Wexlor::Automaton
