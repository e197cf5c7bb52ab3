#pragma once

#include <limits>
#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "engine/core/type_builder.h"
#include "game/core/registry/entity.h"
#include "game/core/store/ids.h"

namespace Kesto::Brackle::inline Store {

/// A time on the game clock that never comes. Its negation is a time that never was.
inline constexpr float Never = std::numeric_limits<float>::max();

/// A share in a state. Using an empty one throws a `MissingReferenceError`.
template <class T>
class StateRef : public std::shared_ptr<T> {
 public:
  StateRef() = default;
  StateRef(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  StateRef(std::shared_ptr<U> state) : std::shared_ptr<T>(std::move(state)) {}

  T& operator*() const { return Require(this->get()); }
  T* operator->() const { return &**this; }
};

/// What the context's store holds. An interface that extends this one inherits it virtually.
class IState : public IDisposable, public IEntity<StateId> {
 public:
  static void Describe(TypeBuilder<IState>& type) { type.Interface().Implements<IDisposable, IEntity<StateId>>(); }
};

/// Marks a state that is removed before the next stage.
class IInStageState : public virtual IState {
 public:
  static void Describe(TypeBuilder<IInStageState>& type) { type.Interface().Implements<IState>(); }
};

/// Data of play. Behaviours read states, and only game events change them. Hold one in a `std::shared_ptr`.
class State : public virtual IState, public std::enable_shared_from_this<State> {
 public:
  static void Describe(TypeBuilder<State>& type) { type.Implements<IState>(); }

  void Dispose() override {}
  StateId Id() const override { return _id; }

 protected:
  State() = default;

  /// For the constructor of a state that takes the id of its object in the field.
  virtual void SetId(StateId id) { _id = id; }

 private:
  StateId _id{Guid::New()};
};

/// The base of a state that lasts for one stage.
class InStageState : public State, public IInStageState {
 public:
  static void Describe(TypeBuilder<InStageState>& type) { type.Base<State>().Implements<IInStageState>(); }

 protected:
  InStageState() = default;
};

/// A state that names its object by a GUID, or also by a `TId`.
template <class TId = void>
class IEntityState;

template <>
class IEntityState<> {
 public:
  virtual ~IEntityState() = default;
  virtual Engine::Guid Guid() const = 0;
};

template <class TId>
class IEntityState : public IEntityState<> {
 public:
  virtual TId EnemyId() const = 0;
};

}  // namespace Kesto::Brackle::inline Store
