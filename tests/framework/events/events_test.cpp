/*
 * Tests events, subscriptions and composite disposables by letting handlers write letters into a
 * shared trace. Raise invokes the event and takes the trace, leaving it empty for the next check.
 * The order of the letters shows which handlers ran and when.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "framework/events/qn_composite_disposable.h"
#include "framework/events/qn_event_helper.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

using QnEventHelper::QnSubscribe;

class Events : public testing::Test {
 public:
  // Public, since a derived test may not name a protected member through Events when it takes its
  // address.
  void WriteM() { trace += 'm'; }

 protected:
  QnAction<> Writing(char letter) {
    return [this, letter] { trace += letter; };
  }

  std::string Raise() {
    event.Invoke();
    return std::exchange(trace, "");
  }

  QnEvent<> event;
  std::string trace;
  const QnAction<> a = Writing('a'), b = Writing('b'), c = Writing('c');
};

TEST_F(Events, RemovalTakesOutTheLastEqualRun) {
  EXPECT_EQ(Raise(), "");
  event += a + b + a + c + a;
  event += nullptr;
  // A new closure is not equal to a, even though it writes the same letter, so nothing is removed.
  event -= Writing('a');
  // The list holds both b and c but never b directly followed by c, so it stays whole.
  event -= b + c;
  EXPECT_EQ(Raise(), "abaca");
  event -= a;
  EXPECT_EQ(Raise(), "abac");
  event -= b + a;
  EXPECT_EQ(Raise(), "ac");

  event += {static_cast<Events*>(this), &Events::WriteM};
  EXPECT_EQ(Raise(), "acm");
  event -= {static_cast<Events*>(this), &Events::WriteM};
  EXPECT_EQ(Raise(), "ac");
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNextAndAnErrorEndsIt) {
  // The raise under way still runs the old list, so a is heard once more and b only from the next
  // raise.
  const QnAction<> swap = [&] { (event -= a) += b; };
  event += swap + a;
  EXPECT_EQ(Raise(), "a");
  event -= swap;
  EXPECT_EQ(Raise(), "b");

  event += QnAction<>([] { throw Engine::Error(); }) + c;
  EXPECT_THROW(event.Invoke(), Engine::Error);
  EXPECT_EQ(trace, "b");
}

TEST(QnRefEvent, HandsOnTheCallersVariableWithoutAllocating) {
  QnRefEvent<int> event;
  event += [](int& value) { value += 1; };
  event += [](int& value) { value *= 10; };
  int value = 1;
  const Testing::AllocationCounter allocations;
  event.Invoke(value);
  EXPECT_EQ(allocations.Count(), 0u);
  // (1 + 1) * 10; the opposite order would give 11.
  EXPECT_EQ(value, 20);
}

TEST_F(Events, ASubscriptionRemovesItsHandlerOnceAndMayOutliveTheEvent) {
  const auto first = QnSubscribe(event, a);
  // Dropping the subscription does not unsubscribe. This second a is also what a repeated Dispose
  // would wrongly take away.
  QnSubscribe(event, a);
  first->Dispose();
  first->Dispose();
  EXPECT_EQ(Raise(), "a");

  auto shortLived = std::make_unique<QnEvent<>>();
  const auto late = QnSubscribe(*shortLived, a);
  shortLived.reset();
  // The event is already destroyed, so disposing must not touch it.
  late->Dispose();
}

TEST(QnEventHelper, ChainsEngineEventsUntilDisposedOrTheSecondIsGone) {
  Engine::Event<int> first;
  auto second = std::make_unique<Engine::Event<int>>();
  int sum = 0;
  QnSubscribe(*second, [&](int value) { sum += value; });
  const auto chain = QnSubscribe(first, *second);
  QnSubscribe(first, *second);
  first.Raise(1);
  chain->Dispose();
  first.Raise(10);
  second.reset();
  first.Raise(100);
  // Two chains carry 1, one carries 10 and none carries 100: 2 + 10 = 12.
  EXPECT_EQ(sum, 12);
}

TEST_F(Events, ACompositeDisposesInOrderAndRetriesWhatThrew) {
  QnCompositeDisposable composite;
  int failures = 1;
  composite.Add(QnDisposable::Create(a));
  composite.Add(nullptr);
  composite.Add(QnDisposable::Empty());
  // Throws on the first Clear only. On the second it adds c while the composite is being cleared,
  // and c is disposed in that same pass, after b.
  composite.Add(QnDisposable::Create([&] {
    if (failures-- > 0) throw Engine::Error();
    composite.Add(QnDisposable::Create(c));
  }));
  QnDisposableHelper::AddTo(QnDisposable::Create(b), composite);
  QnDisposableHelper::AddTo(QnDisposable::Create(b), nullptr);

  EXPECT_THROW(composite.Clear(), Engine::Error);
  EXPECT_EQ(trace, "a");
  composite.Clear();
  EXPECT_EQ(trace, "abc");

  composite.Add(QnDisposable::Create(a));
  EXPECT_EQ(trace, "abc");
  composite.Dispose();
  // Unlike Clear, Dispose closes the composite for good, so a late arrival is disposed at once.
  composite.Add(QnDisposable::Create(b));
  EXPECT_EQ(trace, "abcab");
}

}  // namespace
}  // namespace Quarn::Core
