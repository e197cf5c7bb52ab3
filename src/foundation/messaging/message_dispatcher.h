#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/messaging/message.h"

namespace Wexlor::Messaging {

template <class TContext = void>
class MessageDispatcher;

/// Keeps one handler for each class of message: an instant one, or a deferred one that runs when the queue is drained.
/// A new handler replaces the old, and an empty one removes it.
template <>
class MessageDispatcher<void> : public Engine::IDisposable {
 public:
  /// Sees every message that is delivered or has no handler, with whether it has been handled so far.
  using DispatchCallbackFunc = std::function<bool(const MessageSender& sender, Message& message, bool handled)>;
  using DispatchCallback = std::shared_ptr<const DispatchCallbackFunc>;

  template <class TMessage>
  using Callback = std::function<void(TMessage&)>;
  template <class TMessage, class TContext>
  using ContextCallback = std::type_identity_t<std::function<void(TMessage&, TContext&)>>;

  template <class TMessage>
  void On(Callback<TMessage> callback) {
    SetHandler(_instantHandlers, std::move(callback));
  }
  template <class TMessage, class TContext>
  void On(std::shared_ptr<TContext> context, ContextCallback<TMessage, TContext> callback) {
    On(WithContext<TMessage>(std::move(context), std::move(callback)));
  }

  /// A deferred handler takes precedence over an instant one.
  template <class TMessage>
  void OnDeferred(Callback<TMessage> callback) {
    SetHandler(_deferredHandlers, std::move(callback));
  }
  template <class TMessage, class TContext>
  void OnDeferred(std::shared_ptr<TContext> context, ContextCallback<TMessage, TContext> callback) {
    OnDeferred(WithContext<TMessage>(std::move(context), std::move(callback)));
  }

  /// Returns what to remove it by. While the callbacks run, both are an `InvalidOperationError`.
  DispatchCallback AddDispatchCallback(DispatchCallbackFunc callback);
  void RemoveDispatchCallback(const DispatchCallback& callback);

  /// Tells whether the message was handled or queued.
  bool Dispatch(const MessageSender& sender, Message& message);
  /// Delivers what was queued before the call, and tells whether there was anything. A message whose handler is gone is
  /// dropped. After an error the rest stays queued.
  bool DispatchQueue();

  /// Drops the handlers and callbacks, and releases the queued messages.
  void Reset();
  void Dispose() override { Reset(); }

 private:
  /// Shared, so that it can replace itself while it runs.
  using Handler = std::shared_ptr<const Callback<Message>>;
  using Handlers = std::unordered_map<int32_t, Handler>;

  struct QueuedMessage {
    MessageSender sender;
    std::shared_ptr<Message> message;
  };

  template <class TMessage>
  static void SetHandler(Handlers& handlers, Callback<TMessage> callback) {
    const int32_t number = RuntimeTypeOf<TMessage>::Number();
    if (!callback) return void(handlers.erase(number));
    handlers[number] = std::make_shared<const Callback<Message>>(
        [callback = std::move(callback)](Message& message) { callback(static_cast<TMessage&>(message)); });
  }

  template <class TMessage, class TContext>
  static Callback<TMessage> WithContext(std::shared_ptr<TContext> context,
                                        ContextCallback<TMessage, TContext> callback) {
    if (!callback) return nullptr;
    return [context = std::move(context), callback = std::move(callback)](TMessage& message) {
      callback(message, Engine::Require(context));
    };
  }

  static Handler HandlerFor(const Handlers& handlers, const Message& message);

  void DispatchInternal(const Handler& handler, const MessageSender& sender, Message& message);
  bool CallDispatchCallbacks(const MessageSender& sender, Message& message, bool isHandled);
  void CheckCallbacksAreIdle() const;

  Handlers _instantHandlers;
  Handlers _deferredHandlers;
  std::vector<DispatchCallback> _dispatchCallbacks;
  std::vector<QueuedMessage> _messageQueue;
  int _callbackDepth = 0;
};

/// Registers handlers that also get one context.
template <class TContext>
class MessageDispatcherBind {
 public:
  MessageDispatcherBind(MessageDispatcher<>& dispatcher, std::shared_ptr<TContext> context)
      : _dispatcher(dispatcher), _context(std::move(context)) {}

  template <class TMessage>
  void On(MessageDispatcher<>::ContextCallback<TMessage, TContext> callback) const {
    _dispatcher.On<TMessage>(_context, std::move(callback));
  }
  template <class TMessage>
  void OnDeferred(MessageDispatcher<>::ContextCallback<TMessage, TContext> callback) const {
    _dispatcher.OnDeferred<TMessage>(_context, std::move(callback));
  }

 private:
  MessageDispatcher<>& _dispatcher;
  std::shared_ptr<TContext> _context;
};

template <class TContext>
MessageDispatcherBind<TContext> Bind(MessageDispatcher<>& dispatcher, std::shared_ptr<TContext> context) {
  return {dispatcher, std::move(context)};
}

/// A dispatcher whose handlers may also take the context that it has when they are registered.
template <class TContext>
class MessageDispatcher : public MessageDispatcher<> {
 public:
  explicit MessageDispatcher(std::shared_ptr<TContext> context = nullptr) : Context(std::move(context)) {}

  std::shared_ptr<TContext> Context;

  using MessageDispatcher<>::On;
  using MessageDispatcher<>::OnDeferred;

  template <class TMessage, std::invocable<TMessage&, TContext&> Function>
  void On(Function callback) {
    Bind(*this, Context).template On<TMessage>(std::move(callback));
  }
  template <class TMessage, std::invocable<TMessage&, TContext&> Function>
  void OnDeferred(Function callback) {
    Bind(*this, Context).template OnDeferred<TMessage>(std::move(callback));
  }
};

}  // namespace Wexlor::Messaging
