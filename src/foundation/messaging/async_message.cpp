#include "foundation/messaging/async_message.h"

#include "engine/tasks/when.h"
#include "foundation/messaging/message_server.h"

namespace Wexlor::Messaging {

void AsyncMessage::Reset() {
  if (_isBusy) {
    throw Engine::InvalidOperationError(
        "メッセージの処理中にリセットが要求されました。リセットは必ずメッセージの処理が終了してから呼び出してください"
        "。");
  }
  BecomeIdle();
}

void AsyncMessage::BecomeIdle() {
  _cancellationToken = {};
  _tasks.clear();
  _isBusy = false;
}

Engine::Task<bool> SendMessageAsync(IMessageReceiver& receiver, MessageSender sender,
                                    std::shared_ptr<AsyncMessage> message, Engine::CancellationToken token) {
  Engine::Require(message)._cancellationToken = std::move(token);
  message->_isBusy = true;
  const Engine::ScopeExit idle([&message] { message->BecomeIdle(); });
  const bool isHandled = MessageServer::Send(sender, receiver, *message);
  if (!message->_tasks.empty()) co_await Engine::WhenAll(message->_tasks);
  co_return isHandled;
}

}  // namespace Wexlor::Messaging
