/*
 * Raises events whose handlers unsubscribe, subscribe or destroy the event in the middle of the
 * call, and checks that raising needs no memory from the heap.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "support/allocation_counter.h"

namespace Engine {
namespace {

TEST(Event, HandlersMayChangeTheListDuringARaise) {
  Event<> event;
  std::string calls;
  Subscription self;
  Subscription later;
  self = event.Subscribe([&] {
    self.Reset();
    later.Reset();
    event.AddListener([&] { calls += "added "; });
    calls += "self ";
  });
  later = event.Subscribe([&] { calls += "later "; });
  event.AddListener([&] { calls += "kept "; });

  event.Raise();
  event.Raise();
  // The first raise gives "self kept": the removed handler is skipped and the new one not yet
  // called. The second gives "kept added".
  EXPECT_EQ(calls, "self kept kept added ");
}

TEST(Event, AHandlerMayDestroyTheEventAndSubscriptionsOutliveIt) {
  auto event = std::make_unique<Event<int>>();
  int received = 0;
  Subscription subscription = event->Subscribe([&](int value) {
    // This destroys the event that is calling the handler, yet the captures are still used on the
    // next line.
    event.reset();
    received = value;
  });
  event->Raise(7);
  subscription.Reset();
  EXPECT_EQ(received, 7);
}

TEST(Event, ARaiseAllocatesNothing) {
  Event<int> event;
  const Testing::AllocationCounter whileSubscribing;
  event.AddListener([](int) {});
  // Shows that the counter notices allocations, without which the zero below would prove nothing.
  ASSERT_GT(whileSubscribing.Count(), 0u);

  const Testing::AllocationCounter whileRaising;
  event.Raise(1);
  EXPECT_EQ(whileRaising.Count(), 0u);
}

}  // namespace
}  // namespace Engine
