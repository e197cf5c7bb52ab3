#pragma once

#include <functional>

#include "engine/core/subscription.h"
#include "foundation/messaging/message.h"

namespace Wexlor::Messaging {

namespace MessageServer {

using HookDelegate = std::function<void(const MessageSender& sender, IMessageReceiver& receiver, Message& message)>;

/// The hook sees every send, before its receiver does. Hooks may be added and removed on any thread.
Engine::Subscription AddGlobalHook(HookDelegate hook);

bool Send(const MessageSender& sender, IMessageReceiver& receiver, Message& message);

}  // namespace MessageServer

inline bool SendMessage(IMessageReceiver& receiver, const MessageSender& sender, Message& message) {
  return MessageServer::Send(sender, receiver, message);
}

/// Rents a message, sends it and releases it.
template <std::derived_from<Message> TMessage>
bool SendMessage(IMessageReceiver& receiver, const MessageSender& sender) {
  const auto message = MessagePool::Alloc<TMessage>();
  const auto release = Engine::DisposeOnExit(message);
  return MessageServer::Send(sender, receiver, *message);
}

template <std::derived_from<Message> TMessage>
bool SendSimpleMessage(IMessageReceiver& receiver, const MessageSender& sender) {
  return SendMessage<TMessage>(receiver, sender);
}

/// The message, for the caller to read and dispose, if it was handled; otherwise null.
template <std::derived_from<Message> TMessage>
std::shared_ptr<TMessage> AllocAndSendMessage(IMessageReceiver& receiver, const MessageSender& sender) {
  auto message = MessagePool::Alloc<TMessage>();
  const auto release = Engine::DisposeOnExit(message);
  if (!MessageServer::Send(sender, receiver, *message)) return nullptr;
  AddRef(*message);
  return message;
}

}  // namespace Wexlor::Messaging
