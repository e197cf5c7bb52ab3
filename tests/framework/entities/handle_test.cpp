/*
 * Checks handles, the manager that issues them, and two containers keyed by them. A handle names a
 * slot by its index and carries a sequential id, so a slot can be reused without an old handle
 * reaching its new content. The tests issue or build handles that share a slot and check that the
 * stale one is refused.
 */
#include <gmock/gmock.h>

#include "framework/entities/qn_handle_dictionary.h"
#include "framework/entities/qn_handle_hash_set.h"
#include "framework/entities/qn_handle_manager.h"

namespace Quarn::Core {
namespace {

using testing::ThrowsMessage;

struct Thing final : IQnHandleManaged {
  QnHandle ThisHandle() const override { return handle; }
  void SetThisHandle(QnHandle value) override { handle = value; }

  QnHandle handle;
};

std::shared_ptr<Thing> NewThing() { return std::make_shared<Thing>(); }

TEST(QnHandle, IsItsSequentialId) {
  // The type sits above the low 32 bits: 5 * 4294967296 + 9 = 21474836489. Equality uses this
  // number and ignores the index.
  EXPECT_EQ(QnHandle(5, 7, 9).ToString(), "Index: 7, SequentialId: 21474836489");
  EXPECT_EQ(QnHandle(5, 7, 9).Type(), 5);
  EXPECT_EQ(QnHandle(5, 7, 9), QnHandle(5, 8, 9));
  EXPECT_NE(QnHandle(5, 7, 9), QnHandle(4, 7, 9));
}

TEST(QnHandleManager, ReusesASlotUnderANewHandle) {
  QnHandleManager<Thing> manager(0, 3);
  const std::vector things{NewThing(), NewThing(), NewThing(), NewThing()};
  // Slots are handed out from the highest index down, while the sequence counts up from 1.
  EXPECT_EQ(manager.Issue(things[0]).ToString(), "Index: 2, SequentialId: 1");
  const QnHandle old = manager.Issue(things[1]);
  EXPECT_EQ(manager.Issue(things[2]).ToString(), "Index: 0, SequentialId: 3");
  // With three slots taken, the fourth object gets an invalid handle. This uses up no number, so
  // the next one issued is 4.
  EXPECT_FALSE(manager.Issue(things[3]).IsValid());
  EXPECT_EQ(manager.Get(old), things[1]);

  manager.Return(old);
  EXPECT_FALSE(things[1]->handle.IsValid());
  EXPECT_EQ(manager.Issue(things[3]).ToString(), "Index: 1, SequentialId: 4");
  EXPECT_EQ(manager.Get(old), nullptr);
  EXPECT_THROW(manager.Get(QnHandle(0, 3, 1)), Engine::OutOfRangeError);

  manager.Dispose();
  EXPECT_EQ(manager.Get(things[3]->handle), nullptr);
  EXPECT_FALSE(manager.Issue(things[1]).IsValid());
  // The requested size is capped at 65535.
  EXPECT_EQ(QnHandleManager<Thing>(0, 100'000).BufferSize(), 65535);
}

TEST(QnHandleManager, DoesNotTakeBackAnotherManagersObject) {
  QnHandleManager<Thing> manager(0, 1);
  QnHandleManager<Thing> other(0, 1);
  const auto own = NewThing();
  const auto foreign = NewThing();
  // Both managers start from the same state and issue equal handles, so just the object itself can
  // tell them apart. The rest of the test depends on that.
  ASSERT_EQ(manager.Issue(own), other.Issue(foreign));
  manager.Return(foreign);
  EXPECT_TRUE(foreign->handle.IsValid());
  EXPECT_EQ(manager.Get(own->handle), own);
  // The one slot is still taken, which shows that the foreign object did not free it.
  EXPECT_FALSE(manager.Issue(NewThing()).IsValid());
}

// Both name slot 2 of type 1 and differ only in their sequence number.
const QnHandle Stale(1, 2, 1);
const QnHandle Fresh(1, 2, 2);

TEST(QnHandleDictionary, TellsAStaleKeyFromTheOneInItsSlot) {
  QnHandleDictionary<int> map(QnHandleManager<Thing>(1, 4));
  // Reading with the invalid handle gives a default value, while a valid but unregistered key
  // throws.
  EXPECT_EQ(map[QnHandle::Invalid], 0);
  map.Add(Stale, 1);
  // The messages are compared because two different failures share ArgumentError: the slot is
  // taken, or the key is not registered.
  EXPECT_THAT([&] { map.Add(Fresh, 2); }, ThrowsMessage<Engine::ArgumentError>("既にそのキーは登録されています"));
  EXPECT_THAT([&] { map[Fresh]; }, ThrowsMessage<Engine::ArgumentError>("そのキーは登録されていません"));
  EXPECT_THAT([&] { map.Set({}, 2); }, ThrowsMessage<Engine::InvalidOperationError>("無効なキーです。"));

  // Unlike Add, Set replaces whatever holds the slot, so the count stays at 1 and the stale key is
  // gone.
  map.Set(Fresh, 2);
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.TryGetValue(Stale), nullptr);
  EXPECT_FALSE(map.Remove(Stale));

  map.Add(QnHandle(1, 0, 3), 3);
  std::vector<int> items;
  // The walk goes by slot, so the later addition at index 0 comes first. Removing the current
  // entry must not disturb it.
  for (const auto [handle, item] : map) {
    items.push_back(item);
    EXPECT_TRUE(map.Remove(handle));
  }
  EXPECT_THAT(items, testing::ElementsAre(3, 2));
  EXPECT_EQ(map.Count(), 0);
}

TEST(QnHandleHashSet, TellsAStaleKeyFromTheOneInItsSlot) {
  QnHandleHashSet set(1, 4);
  EXPECT_FALSE(set.Contains(QnHandle::Invalid));
  EXPECT_THROW(set.Add(QnHandle::Invalid), Engine::InvalidOperationError);
  set.Add(Stale);
  // The slot has to be emptied with the very handle that filled it before Fresh can enter.
  EXPECT_THROW(set.Add(Fresh), Engine::ArgumentError);
  EXPECT_FALSE(set.Remove(Fresh));
  EXPECT_TRUE(set.Remove(Stale));
  set.Add(Fresh);
  EXPECT_TRUE(set.Contains(Fresh));
  set.Clear();
  EXPECT_FALSE(set.Contains(Fresh));
}

}  // namespace
}  // namespace Quarn::Core
