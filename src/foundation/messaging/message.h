#pragma once

#include "foundation/core/recyclable_allocator.h"
#include "foundation/core/runtime_type.h"
#include "foundation/messaging/message_receiver.h"

namespace Wexlor::Messaging {

/// A pooled message. Its kind is exactly its class: a subclass is another kind.
class Message : public RecyclableBase {
 public:
  int32_t TypeNumber() const;

  /// Set by a dispatcher while it delivers the message.
  const MessageSender& Sender() const { return _sender; }
  void SetSender(MessageSender sender) { _sender = std::move(sender); }
  IMessageReceiver* ReplyTo() const { return _sender.AsReceiver(); }

  template <class T>
  bool Is() const {
    return typeid(*this) == typeid(T);
  }
  /// Null unless it is exactly a `T`.
  template <class T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }

  void ResetMembers() final;

 protected:
  /// Clears the members for the next use.
  virtual void Reset() = 0;

 private:
  mutable int32_t _typeNumber = 0;
  MessageSender _sender;
};

/// A message that carries nothing but its kind.
class ParameterlessMessage : public Message {
 protected:
  void Reset() override {}
};

namespace MessagePool {

/// The caller must dispose it.
template <std::derived_from<Message> TMessage>
std::shared_ptr<TMessage> Alloc() {
  return RecyclableAllocator<>::Allocate<TMessage>();
}

}  // namespace MessagePool
}  // namespace Wexlor::Messaging
