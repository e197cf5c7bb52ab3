#pragma once

#include <functional>

#include "foundation/automaton/state_machine.h"

namespace Wexlor::Automaton {

/// Is armed by a message of exactly that class, and disarmed whenever its source state is entered.
template <class TMessage>
class SignalTransition : public AbstractTransition,
                         public TransitionWith::IEnterHandler,
                         public Messaging::IMessageReceiver {
 public:
  bool Signal = false;

  bool CanTransit() override { return Signal; }
  void OnEnter() override { Signal = false; }

  bool OnMessage(const Messaging::MessageSender&, Messaging::Message& message) override {
    Signal |= message.Is<TMessage>();
    return message.Is<TMessage>();
  }
};

/// Is armed only by a message that the predicate accepts, and then looks at no more.
template <class TMessage>
class SignalTransitionWhen final : public SignalTransition<TMessage> {
 public:
  explicit SignalTransitionWhen(std::function<bool(TMessage&)> when) : _when(std::move(when)) {
    if (!_when) throw Engine::ArgumentNullError("when");
  }

  bool OnMessage(const Messaging::MessageSender&, Messaging::Message& message) override {
    if (this->Signal || !message.Is<TMessage>()) return false;
    this->Signal = _when(*message.As<TMessage>());
    return true;
  }

 private:
  std::function<bool(TMessage&)> _when;
};

}  // namespace Wexlor::Automaton
