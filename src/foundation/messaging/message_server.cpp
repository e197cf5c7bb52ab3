#include "foundation/messaging/message_server.h"

#include <atomic>
#include <vector>

namespace Wexlor::Messaging::MessageServer {
namespace {

using HookList = std::vector<std::shared_ptr<const HookDelegate>>;
/// The list is replaced and never changed, so a send can walk it without a lock.
using SharedHooks = std::atomic<std::shared_ptr<const HookList>>;

struct Server {
  std::shared_ptr<SharedHooks> hooks = std::make_shared<SharedHooks>(std::make_shared<const HookList>());
};

template <class Change>
void Replace(SharedHooks& hooks, Change change) {
  for (auto seen = hooks.load();;) {
    auto changed = std::make_shared<HookList>(*seen);
    change(*changed);
    if (hooks.compare_exchange_weak(seen, std::move(changed))) return;
  }
}

}  // namespace

Engine::Subscription AddGlobalHook(HookDelegate hook) {
  if (!hook) return {};
  const auto& hooks = Engine::ProcessState<Server>().hooks;
  const auto entry = std::make_shared<const HookDelegate>(std::move(hook));
  Replace(*hooks, [&](HookList& list) { list.push_back(entry); });
  return Engine::Subscription([weakHooks = std::weak_ptr(hooks), entry] {
    if (const auto current = weakHooks.lock()) Replace(*current, [&](HookList& list) { std::erase(list, entry); });
  });
}

bool Send(const MessageSender& sender, IMessageReceiver& receiver, Message& message) {
  const auto hooks = Engine::ProcessState<Server>().hooks->load();
  for (const auto& hook : *hooks) (*hook)(sender, receiver, message);
  return receiver.OnMessage(sender, message);
}

}  // namespace Wexlor::Messaging::MessageServer
