#pragma once

#include "engine/core/event.h"
#include "framework/events/qn_disposable.h"
#include "framework/events/qn_event.h"

/// Each form adds a handler now, and gives a disposable that removes exactly that handler. The disposable may outlive
/// the event; dropping it without disposing leaves the handler subscribed.
namespace Quarn::Core::QnEventHelper {

template <class... Args>
Engine::DisposablePtr QnSubscribe(QnEvent<Args...>& event, const typename QnEvent<Args...>::Handler& handler) {
  return QnDisposable::Create(event.Subscribe(handler).Release());
}

template <class... Args>
Engine::DisposablePtr QnSubscribe(Engine::Event<Args...>& event, typename Engine::Event<Args...>::Handler handler) {
  return QnDisposable::Create(event.Subscribe(std::move(handler)).Release());
}

/// Raises `chained`, for as long as that exists, whenever `event` is raised.
template <class... Args>
Engine::DisposablePtr QnSubscribe(Engine::Event<Args...>& event, Engine::Event<Args...>& chained) {
  // An idle listener of the chained event owns the link to it, so the link dies with that event.
  const auto link = std::make_shared<Engine::Event<Args...>*>(&chained);
  const auto anchor = std::make_shared<Engine::Subscription>(chained.Subscribe([link](Args...) {}));
  return QnSubscribe(event, [weakLink = std::weak_ptr(link), anchor](Args... args) {
    if (const auto target = weakLink.lock()) (*target)->Raise(args...);
  });
}

}  // namespace Quarn::Core::QnEventHelper
