#pragma once

#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "foundation/messaging/message.h"

namespace Wexlor::Messaging {

class AsyncMessage;

/// Sends the message, and waits for all the tasks that its receivers hand back. It ends with whether the message was
/// handled. The receiver is needed only until the call returns.
Engine::Task<bool> SendMessageAsync(IMessageReceiver& receiver, MessageSender sender,
                                    std::shared_ptr<AsyncMessage> message, Engine::CancellationToken token = {});

/// A message whose receivers can make its sender wait. Releasing it while it is being sent is an error.
class AsyncMessage : public Message {
 public:
  const Engine::CancellationToken& CancellationToken() const { return _cancellationToken; }
  bool IsCancellationRequested() const { return _cancellationToken.IsCancellationRequested(); }
  void ThrowIfCancellationRequested() const { _cancellationToken.ThrowIfCancellationRequested(); }

  void AwaitOnSenderSide(Engine::Task<> task) { _tasks.push_back(std::move(task)); }

 protected:
  /// An override must call this one.
  void Reset() override;

 private:
  friend Engine::Task<bool> SendMessageAsync(IMessageReceiver&, MessageSender, std::shared_ptr<AsyncMessage>,
                                             Engine::CancellationToken);

  void BecomeIdle();

  Engine::CancellationToken _cancellationToken;
  std::vector<Engine::Task<>> _tasks;
  bool _isBusy = false;
};

}  // namespace Wexlor::Messaging
