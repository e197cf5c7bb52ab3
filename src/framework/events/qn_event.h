#pragma once

#include "engine/core/subscription.h"
#include "framework/events/qn_action.h"

namespace Quarn::Core {

/// Notifies its handlers in the order they were added. A raise runs over the handlers that were there when it began:
/// unlike with an engine event, one that is removed meanwhile is still called. Raising allocates nothing.
template <class... Args>
class QnEvent {
 public:
  using Handler = QnAction<Args...>;

  QnEvent() = default;
  QnEvent(const QnEvent&) = delete;
  QnEvent& operator=(const QnEvent&) = delete;

  QnEvent& operator+=(const Handler& handler) {
    if (!mReceiver) mReceiver = std::make_shared<Handler>();
    *mReceiver = *mReceiver + handler;
    return *this;
  }

  /// Takes out the most recently added handler that equals this one, if any does.
  QnEvent& operator-=(const Handler& handler) {
    if (mReceiver) Remove(*mReceiver, handler);
    return *this;
  }

  /// Adds the handler, and removes it at the end of the subscription.
  Engine::Subscription Subscribe(const Handler& handler) {
    *this += handler;
    return Engine::Subscription([weakReceiver = std::weak_ptr(mReceiver), handler] {
      if (const auto receiver = weakReceiver.lock()) Remove(*receiver, handler);
    });
  }

  void Invoke(Args... args) const {
    if (mReceiver) (*mReceiver)(args...);
  }

 private:
  // A dying handler may hold subscriptions to this event, so it dies only once the new list is in place.
  static void Remove(Handler& receiver, const Handler& handler) { std::exchange(receiver, receiver - handler); }

  std::shared_ptr<Handler> mReceiver;
};

template <class T>
using QnInEvent = QnEvent<const T&>;

/// What one handler writes, the next ones and the caller see.
template <class T>
using QnRefEvent = QnEvent<T&>;

}  // namespace Quarn::Core
