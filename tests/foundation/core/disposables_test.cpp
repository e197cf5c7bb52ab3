/*
 * Checks the helpers that manage disposal: a composite that disposes its entries, a reference that
 * refuses a disposed object, and a singleton that can be made again. Entries made by the fixture
 * append their number to a shared list when disposed, so that list shows both order and
 * repetition.
 */
#include <gmock/gmock.h>

#include "foundation/core/disposable_singleton.h"
#include "foundation/core/fast_composite_disposable.h"
#include "foundation/core/safe_disposable_object.h"
#include "support/engine_test.h"

namespace Wexlor {
namespace {

using testing::ElementsAre;

struct Action final : SafeDisposableObject {
  explicit Action(std::function<void()> onDispose) : run(std::move(onDispose)) {}
  void OnDispose() override { run(); }

  std::function<void()> run;
};

class DisposablesTest : public Testing::EngineTest {
 protected:
  std::shared_ptr<Action> Numbered(int number) {
    return std::make_shared<Action>([this, number] { disposed.push_back(number); });
  }

  // Declared before the composite, so it is destroyed after it; the entries write here through a
  // pointer to the fixture.
  std::vector<int> disposed;
  FastCompositeDisposable composite;
};

TEST_F(DisposablesTest, ACompositeDisposesEachEntryOnceInOrder) {
  composite.Add(Numbered(1));
  const auto second = AddTo(Numbered(2), composite);
  composite.Add(Numbered(3));
  // Removal goes by object, and an object that was not in the composite is not disposed either, so
  // 9 is missing from the final list.
  EXPECT_FALSE(composite.Remove(Numbered(9)));
  EXPECT_TRUE(composite.Remove(second));
  EXPECT_EQ(composite.Snapshot().size(), 2u);
  composite.Clear();
  // Clear leaves the composite usable and 4 is kept, but an entry added after Dispose is disposed
  // at once, which is how 5 gets into the list.
  composite.Add(Numbered(4));
  EXPECT_EQ(composite.Count(), 1);
  composite.Dispose();
  composite.Dispose();
  composite.Add(Numbered(5));
  EXPECT_THAT(disposed, ElementsAre(2, 1, 3, 4, 5));
  EXPECT_EQ(composite.Count(), 0);
}

TEST_F(DisposablesTest, ACompositeShrinksOnceItIsMostlyEmpty) {
  FastCompositeDisposable large(128);
  for (int i = 0; i < 100; ++i) large.Add(Numbered(i));
  auto entries = large.Snapshot();
  // Removing 36 of 100 leaves 64, exactly half of 128, and the storage stays. The next removal
  // leaves 63 and halves it to 64.
  for (int i = 0; i < 36; ++i) large.Remove(entries[i]);
  EXPECT_EQ(large.Capacity(), 128u);
  large.Remove(entries[36]);
  EXPECT_EQ(large.Capacity(), 64u);
  entries.erase(entries.begin(), entries.begin() + 37);
  EXPECT_EQ(large.Snapshot(), entries);
}

TEST_F(DisposablesTest, AnEntryMayChangeTheCompositeOrFailWhileItIsCleared) {
  const auto last = Numbered(2);
  // The callback disposes 2 by removing it, adds 3 and then throws. The failing entry must be gone
  // by the second Clear, or its exception would end the test, while 1 and 3 are still disposed
  // once.
  composite.Add(std::make_shared<Action>([&] {
    composite.Remove(last);
    composite.Add(Numbered(3));
    throw Engine::IoError();
  }));
  composite.Add(Numbered(1));
  composite.Add(last);
  EXPECT_THROW(composite.Clear(), Engine::IoError);
  composite.Clear();
  EXPECT_THAT(disposed, ElementsAre(2, 1, 3));
}

TEST_F(DisposablesTest, ASafeReferenceRefusesADisposedObject) {
  const SafeReference<Action> reference = Numbered(1);
  const auto object = reference.Get();
  object->Dispose();
  // A repeated Dispose runs OnDispose again, so the number is listed twice.
  object->Dispose();
  EXPECT_THAT(disposed, ElementsAre(1, 1));
  EXPECT_THAT([&] { reference.Get(); },
              testing::ThrowsMessage<Engine::ObjectDisposedError>(testing::EndsWith("Action")));
  EXPECT_EQ(reference.TryGet(), nullptr);
  EXPECT_EQ(SafeReference<Action>().Get(), nullptr);
}

TEST_F(DisposablesTest, ASingletonIsMadeAfreshAfterItIsDisposed) {
  struct Runner : DisposableSingleton<Runner> {
    std::string calls;

    void OnCreateInstance() override { calls += "created "; }
    void OnDispose() override { calls += "disposed "; }
  };
  const auto dropped = Runner::GetOrCreateInstance();
  EXPECT_EQ(Runner::GetOrCreateInstance(), dropped);
  // CreateInstance replaces the current instance. Disposing the replaced object then does not
  // reach its OnDispose, so its calls stay at "created ".
  const auto stored = Runner::CreateInstance();
  dropped->Dispose();
  stored->Dispose();
  EXPECT_EQ(dropped->calls, "created ");
  EXPECT_EQ(stored->calls, "created disposed ");
  EXPECT_EQ(Runner::Instance(), nullptr);
  // The old object is still held by stored, so the new one cannot have the same address by chance.
  EXPECT_NE(Runner::GetOrCreateInstance(), stored);
}

}  // namespace
}  // namespace Wexlor
