#pragma once

#include <memory>

#include "foundation/core/any_object.h"

namespace Wexlor::Messaging {

class Message;
class MessageSender;

/// What a message can be sent to.
class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;

  /// Tells whether it handled the message.
  virtual bool OnMessage(const MessageSender& sender, Message& message) = 0;
};

/// Who sent a message: any object, or nobody. One given by plain pointer must outlast the message's delivery.
class MessageSender {
 public:
  MessageSender(std::nullptr_t = nullptr) {}
  template <class T>
  MessageSender(T* object) : MessageSender(std::shared_ptr<T>(std::shared_ptr<void>(), object)) {}
  template <class T>
  MessageSender(const std::shared_ptr<T>& object) : _object(object) {
    if constexpr (std::is_polymorphic_v<T>) _receiver = dynamic_cast<IMessageReceiver*>(object.get());
  }

  const AnyObject& Object() const { return _object; }
  /// Null unless the sender is a receiver.
  IMessageReceiver* AsReceiver() const { return _receiver; }
  explicit operator bool() const { return static_cast<bool>(_object); }
  bool operator==(const MessageSender& other) const { return _object == other._object; }

 private:
  AnyObject _object;
  IMessageReceiver* _receiver = nullptr;
};

namespace MessagingUtility {

/// Handles nothing.
IMessageReceiver& DummyReceiver();

}  // namespace MessagingUtility
}  // namespace Wexlor::Messaging
