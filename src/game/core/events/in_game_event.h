#pragma once

#include <tuple>
#include <utility>

#include "game/core/events/game_event.h"

// class ShotWillStopEvent final : public InGameEvent<ShotWillStopEvent> {
//  public:
//   auto Payload() { return std::tie(_shot, _extensionSeconds); }
//
//  private:
//   void Execute(GameContext& context) override;
//
//   Handle<Shot> _shot;
//   float _extensionSeconds = 0;
// };
// context.Dispatch(ShotWillStopEvent::Create(shot, 1.f));
//
// `Create` fills the fields that `Payload` ties, in that order, and they are cleared when the event goes back to its
// pool. An event without a payload needs only its `Execute`. An `AsyncInGameEvent` has `ExecuteAsync` instead.
namespace Kesto::Brackle {

/// Gives an event its `Create` and `Reset` from the fields that its `Payload` ties.
template <class TEvent, class Base>
class EventWithPayload : public Base {
 public:
  template <class... Values>
  static std::shared_ptr<TEvent> Create(Values&&... values) {
    auto event = GameEvent::Create<TEvent>();
    if constexpr (sizeof...(Values) > 0) event->Payload() = std::forward_as_tuple(std::forward<Values>(values)...);
    return event;
  }

  auto Payload() { return std::tie(); }

 protected:
  void Reset() override {
    std::apply([]<class... Fields>(Fields&... fields) { ((fields = Fields()), ...); },
               static_cast<TEvent*>(this)->Payload());
  }
};

/// `InGameEvent<>` is the base of them all, for an event that writes its own `Create` and `Reset`.
template <class TEvent = void>
class InGameEvent;

template <>
class InGameEvent<> : public GameEvent {};

template <class TEvent>
class InGameEvent : public EventWithPayload<TEvent, InGameEvent<>> {};

/// An event whose work waits. That work belongs to the context, whoever dispatched it.
template <class TEvent = void>
class AsyncInGameEvent;

template <>
class AsyncInGameEvent<> : public InGameEvent<> {
 public:
  /// Returns at the work's first wait. A failure is logged.
  void ExecuteAndDispose(GameContext& context) final;
  Task<> ExecuteAndDisposeAsync(GameContext& context) final;

 protected:
  virtual Task<> ExecuteAsync(GameContext& context) = 0;

 private:
  void Execute(GameContext&) final {}
};

template <class TEvent>
class AsyncInGameEvent : public EventWithPayload<TEvent, AsyncInGameEvent<>> {};

}  // namespace Kesto::Brackle
