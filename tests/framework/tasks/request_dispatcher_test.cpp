/*
 * Checks how requests reach their listeners, at once or from a deferred batch, and what happens
 * when a listener throws, subscribes, defers or disposes in mid-delivery. The fixture starts with
 * listeners 1 and 2, which write the request's word followed by their own name, so a1 a2 means
 * that a reached both in order. Send passes a request on, while Dispatch delivers the deferred
 * ones and takes the words.
 */
#include <gtest/gtest.h>

#include "framework/tasks/journal.h"
#include "framework/tasks/qn_request_dispatcher.h"
#include "framework/tasks/qn_request_result.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

struct Knock : IQnRequest {
  explicit Knock(std::string who = "") : who(std::move(who)) {}
  QnRunTimeTypeId RttId() const override { return QnRunTimeTypeOf<Knock>::Id(); }

  std::string who;
  QnRequestResult result;
};

struct LoudKnock final : Knock {
  QnRunTimeTypeId RttId() const override { return QnRunTimeTypeOf<LoudKnock>::Id(); }
};

class QnRequestDispatcherTest : public testing::Test {
 protected:
  QnRequestDispatcherTest() {
    Listen("1");
    Listen("2");
  }

  void Listen(const std::string& name) {
    dispatcher.Add<Knock>([this, name](const std::shared_ptr<Knock>& knock) { journal.Write(knock->who + name); });
  }

  bool Send(const std::string& who, bool differed) {
    return dispatcher.Request(std::make_shared<Knock>(who), differed);
  }

  std::string Dispatch() {
    dispatcher.DispatchDeferredRequests();
    return journal.Take();
  }

  Testing::Journal journal;
  QnRequestDispatcher dispatcher;
};

TEST_F(QnRequestDispatcherTest, DeliversInOrderAndTheFirstSettlementWins) {
  dispatcher.Add<Knock>([](const std::shared_ptr<Knock>& knock) { knock->result.Success(); });
  dispatcher.Add<Knock>([](const std::shared_ptr<Knock>& knock) { knock->result.Failure(); });
  // Listener 3 joins while a1 is being handled, so the running delivery ends at a2 and the next
  // one gives a1 a2 a3.
  journal.On("a1", [&] { Listen("3"); });
  const auto knock = std::make_shared<Knock>("a");
  EXPECT_TRUE(QnRequestResult::Flags::Unsettled == knock->result);
  EXPECT_TRUE(dispatcher.Request(knock, false));
  EXPECT_EQ(journal.Take(), "a1 a2");
  EXPECT_TRUE(knock->result.IsSuccess());
  knock->result.Clear();
  knock->result.Failure();
  EXPECT_TRUE(knock->result.IsFailure());

  const Testing::AllocationCounter allocations;
  dispatcher.Request(knock, false);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(journal.Take(), "a1 a2 a3");
}

TEST_F(QnRequestDispatcherTest, RefusesWhatItCannotDeliver) {
  const auto loud = std::make_shared<LoudKnock>();
  for (bool differed : {false, true}) {
    EXPECT_FALSE(dispatcher.Request(std::shared_ptr<Knock>(), differed));
    EXPECT_FALSE(dispatcher.Request(loud, differed));
  }
  dispatcher.Add<LoudKnock>([this](const std::shared_ptr<LoudKnock>&) { journal.Write("loud"); });
  // Both types have listeners by now, yet the call is refused because the object's RttId is that
  // of LoudKnock, not of the Knock it is sent as.
  EXPECT_FALSE(dispatcher.Request<Knock>(loud, false));
  EXPECT_EQ(Dispatch(), "");
}

TEST_F(QnRequestDispatcherTest, WhatIsDeferredDuringADeliveryWaitsForTheNext) {
  EXPECT_TRUE(Send("a", true) && Send("b", true));
  EXPECT_EQ(journal.Take(), "");
  journal.On("a1", [&] { Send("c", true), Send("d", true); });
  EXPECT_EQ(Dispatch(), "a1 a2 b1 b2");

  journal.On("c1", [] { throw Engine::Error(); });
  EXPECT_THROW(Dispatch(), Engine::Error);
  // The throw left Dispatch before it took the words, so c1 is still in the journal. c2 and d
  // never arrive.
  EXPECT_EQ(Dispatch(), "c1") << "the rest of a failed batch is dropped";
}

TEST_F(QnRequestDispatcherTest, AReceiverThatDisposesItEndsTheDelivery) {
  Send("a", true);
  Send("b", true);
  journal.On("a1", [&] {
    dispatcher.Dispose();
    EXPECT_FALSE(Send("c", false));
    Listen("3");
    Listen("4");
  });
  // Disposal cuts off a2 and b, and the listeners added after it are not reached by the running
  // delivery. They do serve later requests: d reaches 3, whose own disposal then cuts off 4.
  EXPECT_EQ(Dispatch(), "a1");

  journal.On("d3", [&] { dispatcher.Dispose(); });
  EXPECT_TRUE(Send("d", false));
  EXPECT_EQ(Dispatch(), "d3");
}

}  // namespace
}  // namespace Quarn::Core
