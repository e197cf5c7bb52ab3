#include "foundation/messaging/message.h"

namespace Wexlor::Messaging {

int32_t Message::TypeNumber() const {
  // A constructor cannot know the class that is being made, so the number waits until it is asked for.
  if (_typeNumber == 0) _typeNumber = GenerateRuntimeType(*this).Number();
  return _typeNumber;
}

void Message::ResetMembers() {
  _sender = nullptr;
  Reset();
}

IMessageReceiver& MessagingUtility::DummyReceiver() {
  static struct : IMessageReceiver {
    bool OnMessage(const MessageSender&, Message&) override { return false; }
  } receiver;
  return receiver;
}

}  // namespace Wexlor::Messaging
