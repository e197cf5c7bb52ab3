#include "foundation/messaging/message_dispatcher.h"

namespace Wexlor::Messaging {

using Dispatcher = MessageDispatcher<>;

Dispatcher::DispatchCallback Dispatcher::AddDispatchCallback(DispatchCallbackFunc callback) {
  CheckCallbacksAreIdle();
  if (!callback) return nullptr;
  return _dispatchCallbacks.emplace_back(std::make_shared<const DispatchCallbackFunc>(std::move(callback)));
}

void Dispatcher::RemoveDispatchCallback(const DispatchCallback& callback) {
  CheckCallbacksAreIdle();
  std::erase(_dispatchCallbacks, callback);
}

bool Dispatcher::Dispatch(const MessageSender& sender, Message& message) {
  if (HandlerFor(_deferredHandlers, message)) {
    AddRef(message);
    message.SetSender(sender);
    _messageQueue.push_back({sender, std::static_pointer_cast<Message>(message.shared_from_this())});
    return true;
  }
  const Handler handler = HandlerFor(_instantHandlers, message);
  if (!handler) return CallDispatchCallbacks(sender, message, false);
  DispatchInternal(handler, sender, message);
  return true;
}

bool Dispatcher::DispatchQueue() {
  const size_t count = _messageQueue.size();
  for (size_t i = 0; i < count && !_messageQueue.empty(); ++i) {
    const auto [sender, message] = std::move(_messageQueue.front());
    _messageQueue.erase(_messageQueue.begin());
    const auto release = Engine::DisposeOnExit(message);
    if (const Handler handler = HandlerFor(_deferredHandlers, *message)) DispatchInternal(handler, sender, *message);
  }
  return count > 0;
}

void Dispatcher::Reset() {
  _instantHandlers.clear();
  _deferredHandlers.clear();
  _dispatchCallbacks.clear();
  for (const QueuedMessage& queued : std::exchange(_messageQueue, {})) queued.message->Dispose();
}

Dispatcher::Handler Dispatcher::HandlerFor(const Handlers& handlers, const Message& message) {
  const auto found = handlers.empty() ? handlers.end() : handlers.find(message.TypeNumber());
  return found == handlers.end() ? nullptr : found->second;
}

void Dispatcher::DispatchInternal(const Handler& handler, const MessageSender& sender, Message& message) {
  const Engine::ScopeExit restore([&message, earlier = message.Sender()] { message.SetSender(earlier); });
  message.SetSender(sender);
  (*handler)(message);
  CallDispatchCallbacks(sender, message, true);
}

bool Dispatcher::CallDispatchCallbacks(const MessageSender& sender, Message& message, bool isHandled) {
  ++_callbackDepth;
  const Engine::ScopeExit leave([this] { --_callbackDepth; });
  // A callback may still reset the dispatcher, by leaving the state that it belongs to.
  for (size_t i = 0; i < _dispatchCallbacks.size(); ++i) {
    const DispatchCallback callback = _dispatchCallbacks[i];
    isHandled |= (*callback)(sender, message, isHandled);
  }
  return isHandled;
}

void Dispatcher::CheckCallbacksAreIdle() const {
  if (_callbackDepth > 0) throw Engine::InvalidOperationError("Dispatch callbacks cannot change while they run.");
}

}  // namespace Wexlor::Messaging
