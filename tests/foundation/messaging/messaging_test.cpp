/*
 * Follows messages from a sender to a receiver, either directly through SendMessage or through a
 * dispatcher that picks a handler by the message's class and runs it at once or from a queue.
 * Reference counts are the main probe: a pooled message must fall back to zero once nobody holds
 * it. The fixture's ping holds one reference for the whole test, so counts in the dispatcher tests
 * rest at one.
 */
#include <gmock/gmock.h>

#include "foundation/messaging/async_message.h"
#include "foundation/messaging/message_dispatcher.h"
#include "foundation/messaging/message_server.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Wexlor::Messaging {
namespace {

using testing::ElementsAre;

struct Ping : ParameterlessMessage {};
struct LoudPing : Ping {};
struct Save : AsyncMessage {};

struct Receiver : IMessageReceiver {
  std::function<bool(Message&)> handle;

  bool OnMessage(const MessageSender&, Message& message) override { return handle(message); }
};

int References(Message& message) { return message.InternalContext().ReferenceCount; }

class MessagingTest : public Testing::EngineTest {
 protected:
  Receiver alice;
  Receiver bob;
  MessageDispatcher<> dispatcher;
  std::shared_ptr<Ping> ping = MessagePool::Alloc<Ping>();
  std::vector<IMessageReceiver*> senders;
  std::function<void(Ping&)> noteSender = [this](Ping& message) { senders.push_back(message.ReplyTo()); };
};

TEST_F(MessagingTest, ARentedMessageGoesBackUnlessItIsHandedToTheCaller) {
  Message* seen = nullptr;
  // The hook notes the address of the rented message, which the caller cannot learn when the send
  // throws or returns null.
  const auto hook = MessageServer::AddGlobalHook([&](auto&, auto&, Message& message) { seen = &message; });
  bob.handle = [](Message&) -> bool { throw Engine::IoError(); };
  EXPECT_THROW(SendMessage<LoudPing>(bob, &alice), Engine::IoError);
  EXPECT_EQ(References(*seen), 0);
  EXPECT_EQ(AllocAndSendMessage<LoudPing>(MessagingUtility::DummyReceiver(), nullptr), nullptr);
  EXPECT_EQ(References(*seen), 0);
  // Is compares the exact class, so a LoudPing is no Ping here although it derives from it.
  bob.handle = [](Message& message) { return message.As<LoudPing>() && !message.Is<Ping>(); };
  const auto handled = AllocAndSendMessage<LoudPing>(bob, nullptr);
  EXPECT_EQ(handled.get(), seen);
  // The one remaining reference belongs to the returned pointer.
  EXPECT_EQ(References(*seen), 1);
}

TEST_F(MessagingTest, AHandlerGetsExactlyItsClassWithTheSenderForTheWhile) {
  dispatcher.On(noteSender);
  // Dispatch puts alice in place of this sender while the handler runs and restores bob
  // afterwards.
  ping->SetSender(&bob);
  EXPECT_TRUE(dispatcher.Dispatch(&alice, *ping));
  EXPECT_FALSE(dispatcher.Dispatch(&alice, *MessagePool::Alloc<LoudPing>()));
  EXPECT_THAT(senders, ElementsAre(&alice));
  EXPECT_EQ(ping->ReplyTo(), &bob);

  // The handler unregisters itself while it runs, so the dispatcher must keep the closure alive
  // until the call returns. The 40 characters are too long for the in-place storage of common
  // string implementations, so an early destruction would leave farewell pointing at freed memory.
  dispatcher.On<Ping>([this, farewell = std::string(40, 'x')](Ping&) {
    dispatcher.On<Ping>(nullptr);
    EXPECT_EQ(farewell.back(), 'x');
  });
  EXPECT_TRUE(dispatcher.Dispatch(nullptr, *ping));
  EXPECT_FALSE(dispatcher.Dispatch(nullptr, *ping));
}

TEST_F(MessagingTest, HandlersGetTheirContextWithoutAllocating) {
  MessageDispatcher<int> counting(std::make_shared<int>(0));
  counting.On<Ping>([](Ping&, int& count) { ++count; });
  // Both dispatchers share one context: the handler bound here adds 10 and the counting one adds
  // 1, which gives the 11 below. Only the second dispatch falls under the allocation count.
  Bind(dispatcher, counting.Context).On<Ping>([](Ping&, int& count) { count += 10; });
  dispatcher.Dispatch(&alice, *ping);
  const Testing::AllocationCounter allocations;
  counting.Dispatch(&alice, *ping);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(*counting.Context, 11);
}

TEST_F(MessagingTest, CallbacksSeeEverythingAndAnswerForWhatHasNoHandler) {
  std::vector<bool> seen;
  const auto claim = dispatcher.AddDispatchCallback([](auto&, Message&, bool) { return true; });
  dispatcher.AddDispatchCallback([&](auto&, Message&, bool isHandled) {
    seen.push_back(isHandled);
    // Callbacks cannot be removed while a dispatch is walking through them.
    EXPECT_THROW(dispatcher.RemoveDispatchCallback(claim), Engine::InvalidOperationError);
    return false;
  });
  EXPECT_TRUE(dispatcher.Dispatch(nullptr, *ping));
  dispatcher.RemoveDispatchCallback(claim);
  EXPECT_FALSE(dispatcher.Dispatch(nullptr, *ping));
  dispatcher.On(noteSender);
  EXPECT_TRUE(dispatcher.Dispatch(nullptr, *ping));
  // The first value is true because claim ran earlier and answered for the message, the second
  // false because nothing did, and the third true through the handler.
  EXPECT_THAT(seen, ElementsAre(true, false, true));
}

TEST_F(MessagingTest, AMessageQueuedTwiceIsDeliveredWithEachSender) {
  dispatcher.On<Ping>([](Ping&) { ADD_FAILURE() << "the deferred handler takes precedence"; });
  dispatcher.OnDeferred(noteSender);
  dispatcher.Dispatch(&alice, *ping);
  dispatcher.Dispatch(&bob, *ping);
  // One reference is the fixture's and each of the two queue entries holds another, even though
  // both carry the same message.
  EXPECT_EQ(References(*ping), 3);
  EXPECT_TRUE(dispatcher.DispatchQueue());
  EXPECT_FALSE(dispatcher.DispatchQueue());
  EXPECT_THAT(senders, ElementsAre(&alice, &bob));

  dispatcher.Dispatch(&bob, *ping);
  // Dropping the queue without delivery must still release the reference of its entry.
  dispatcher.Reset();
  EXPECT_EQ(References(*ping), 1);
}

TEST_F(MessagingTest, AFailingHandlerRepeatsNoDeliveryAndNoRelease) {
  dispatcher.OnDeferred<Ping>([this](Ping& message) {
    noteSender(message);
    if (message.ReplyTo() == &bob) throw Engine::IoError();
  });
  for (Receiver* sender : {&alice, &bob, &alice}) dispatcher.Dispatch(sender, *ping);
  // The first run delivers to alice's entry and fails at bob's. The failed entry is used up as
  // well, so the next run goes on with the third and no sender appears twice.
  EXPECT_THROW(dispatcher.DispatchQueue(), Engine::IoError);
  dispatcher.DispatchQueue();
  EXPECT_THAT(senders, ElementsAre(&alice, &bob, &alice));
  EXPECT_EQ(References(*ping), 1);
}

TEST_F(MessagingTest, TheSenderAwaitsWhatReceiversHandBack) {
  const auto save = MessagePool::Alloc<Save>();
  const Engine::TaskSource<> disk;
  const Engine::CancellationSource cancellation;
  bob.handle = [&](Message& message) {
    // The receiver returns at once and leaves the waiting to the sender, so the send stays pending
    // until disk is completed.
    message.As<Save>()->AwaitOnSenderSide(disk.GetTask());
    return true;
  };
  const auto sent = SendMessageAsync(bob, &alice, save, cancellation.Token());
  // Cancelling only raises the flag on the message. The send is still in progress, which is why
  // ResetMembers refuses to work until the result is in.
  cancellation.Cancel();
  EXPECT_FALSE(sent.IsCompleted());
  EXPECT_TRUE(save->IsCancellationRequested());
  EXPECT_THROW(save->ResetMembers(), Engine::InvalidOperationError);
  disk.SetResult();
  EXPECT_TRUE(sent.GetResult());
  // The finished send detaches the message from the token, so a later use does not start out
  // cancelled.
  EXPECT_FALSE(save->IsCancellationRequested());
}

TEST_F(MessagingTest, AnAsyncMessageIsIdleAgainAfterAReceiverFails) {
  const auto save = MessagePool::Alloc<Save>();
  bob.handle = [](Message&) -> bool { throw Engine::IoError(); };
  EXPECT_THROW(SendMessageAsync(bob, nullptr, save).GetResult(), Engine::IoError);
  // A receiver's error must not leave the message marked as in use, or it could not go back to its
  // pool.
  EXPECT_NO_THROW(save->Dispose());
}

}  // namespace
}  // namespace Wexlor::Messaging
