#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"
#include "foundation/core/string_id.h"

// What a state machine asks of its states, transitions and modules. Any of them may also be an `IMessageReceiver`, and
// a state may be an `Engine::IDisposable`.
namespace Wexlor::Automaton {

/// From 1, in the order in which a machine's states were added.
struct StateId {
  constexpr StateId() = default;
  constexpr explicit StateId(int32_t value) : Value(static_cast<uint16_t>(value)) {}

  uint16_t Value = 0;

  static const StateId Invalid;

  bool IsValid() const { return Value != 0; }
  int32_t GetHashCode() const { return Value; }
  std::string ToString() const { return std::to_string(Value); }
  bool operator==(const StateId&) const = default;
};

inline constexpr StateId StateId::Invalid;

enum class ChangeStateTiming {
  Immediately,
  /// After the change that is under way, or else within the next update.
  Later
};

class IState {
 public:
  virtual ~IState() = default;

  virtual StateId Id() const = 0;
  /// For the machine.
  virtual void SetId(StateId id) = 0;

  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

class ITransition {
 public:
  virtual ~ITransition() = default;

  /// Its source state's id in the high 16 bits, and its place among that state's transitions in the low.
  virtual int32_t Id() const = 0;
  /// For the machine.
  virtual void SetId(int32_t id) = 0;
  StateId GetStateId() const { return StateId(Id() >> 16); }

  virtual bool CanTransit() = 0;
};

/// Follows the entering, updating and leaving of the state that it was added to.
class IStateModule {
 public:
  virtual ~IStateModule() = default;

  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

namespace StateWith {

/// Names a state that is added without a name.
class IDefaultName {
 public:
  virtual ~IDefaultName() = default;
  virtual StringId DefaultName() const = 0;
};

}  // namespace StateWith

/// For a transition that wants to know when its source state is entered or left.
namespace TransitionWith {

class IEnterHandler {
 public:
  virtual ~IEnterHandler() = default;
  virtual void OnEnter() = 0;
};

class IExitHandler {
 public:
  virtual ~IExitHandler() = default;
  virtual void OnExit() = 0;
};

class IEnterExitHandler : public IEnterHandler, public IExitHandler {};

}  // namespace TransitionWith

/// A described enumeration, each of whose values stands for the state of its name.
template <class T>
concept NameId = std::is_enum_v<T>;

/// How an argument names a state: by id, by name, by name id, or as the state itself. Null stands for the invalid id.
/// It only borrows a name, so it is not for keeping.
class StateRef {
 public:
  StateRef(StateId id) : _id(id) {}
  StateRef(std::nullptr_t) {}
  StateRef(const IState& state) : _id(state.Id()) {}
  StateRef(const IState* state) : _id(state ? state->Id() : StateId::Invalid) {}
  template <std::derived_from<IState> T>
  StateRef(const std::shared_ptr<T>& state) : StateRef(state.get()) {}

  StateRef(const StringId& name) : StateRef(name.Value()) {}
  template <Wexlor::Detail::Text T>
  StateRef(const T& name) : _name(Wexlor::Detail::ViewOf(name)), _isName(true) {}
  template <NameId T>
  StateRef(T nameId) : StateRef(NameOf(Engine::TypeOf<T>(), static_cast<int64_t>(nameId))) {}

  bool IsName() const { return _isName; }
  std::string_view Name() const { return _name; }
  StateId Id() const { return _id; }

 private:
  static std::string_view NameOf(const Engine::Type& nameIds, int64_t value);

  StateId _id;
  std::string_view _name;
  bool _isName = false;
};

}  // namespace Wexlor::Automaton

template <>
struct std::hash<Wexlor::Automaton::StateId> {
  size_t operator()(Wexlor::Automaton::StateId id) const noexcept { return id.Value; }
};
