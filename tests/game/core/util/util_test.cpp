/*
 * Checks the helpers that the game shares: waiting on tasks, placing templates, playing clips,
 * easing, enum names and pooled collections. The asynchronous tests write small assets of their
 * own and then finish, cancel or orphan the tasks that use them, as the helpers differ in which of
 * these endings throw. The easing, enum and collection tests need no engine fixture.
 */
#include "game/core/game_core_test.h"
#include "game/core/util/animation_helper.h"
#include "game/core/util/async_task_helper.h"
#include "game/core/util/collection.h"
#include "game/core/util/easing.h"
#include "game/core/util/enum_helper.h"
#include "game/core/util/resource_helper.h"

namespace Kesto::Brackle {
namespace {

using Ease = Quarn::Core::QnEasing::Type;

// Two names share the value 5 and the smallest value is not first, so that sorting and the choice
// between names both show.
enum class Suit { Hearts = 5, Clubs = -1, Cups = 5 };

void Describe(TypeBuilder<Suit>& type) {
  type.Values({{"Hearts", Suit::Hearts}, {"Clubs", Suit::Clubs}, {"Cups", Suit::Cups}});
}

using UtilTest = GameCoreTest;

TEST_F(UtilTest, AWaitEndsWithItsTaskOrWithTheDefaultOnCancellation) {
  const CancellationSource cancel;
  const TaskSource<Vector2> touched;
  const TaskSource<Vector2> failed;
  const TaskSource<Vector2> never;
  const auto wait = [&](const auto& source) {
    return AsyncTaskHelper::CompleteOnCancel(source.GetTask(), cancel.Token());
  };
  const std::array waits{wait(touched), wait(failed)};
  touched.SetResult(1, 2);
  failed.SetError(std::make_exception_ptr(IoError("lost")));
  EXPECT_EQ(waits[0].GetResult(), Vector2(1, 2));
  EXPECT_THROW(waits[1].GetResult(), IoError);
  // Both waits are over, one with a result and one with an error, and neither may leave a
  // registration behind.
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);

  const Task<Vector2> abandoned = wait(never);
  cancel.Cancel();
  // Cancellation gives the default value here and does not throw, unlike a cancelled clip.
  EXPECT_EQ(abandoned.GetResult(), Vector2(0));
}

TEST_F(UtilTest, AnInstanceIsPlacedOnlyUnderAParentThatStillExists) {
  WriteAsset("Test/Box.json", R"({"components": {"ClipPlayer": {}}})");
  const Handle<SceneObject> parent = SceneObject::Create("Parent");
  EXPECT_EQ(Finish(ResourceHelper::InstantiateAsync<ClipPlayer>("Test/Box", parent))->Owner().Parent(), parent);
  // A template without the requested component, like one that does not exist, gives an empty
  // result and no exception.
  EXPECT_FALSE(Finish(ResourceHelper::InstantiateAsync<GameBehaviour>("Test/Box", parent)));
  EXPECT_FALSE(Finish(ResourceHelper::InstantiateAsync("Test/Nothing", parent)));

  const auto orphan = ResourceHelper::InstantiateAsync("Test/Box", parent);
  // The parent goes while the load is still under way, so there is no place left for the instance
  // and the task throws.
  Destroy(parent);
  DestroyPendingObjects();
  EXPECT_THROW(Finish(orphan), MissingReferenceError);
}

TEST_F(UtilTest, AClipIsAwaitedUntilItEndsOrItsPlayerIsGone) {
  WriteAsset("Test/slide.json", R"({"tracks": [{"field": "angle", "keys": [[0, 0], [0.5, 90]]}]})");
  WriteAsset("Test/Door.json", R"({"components": {"ClipPlayer": {"clips": ["Test/slide"]}}})");
  const auto door = Finish(ResourceHelper::InstantiateAsync<ClipPlayer>("Test/Door", nullptr));

  Finish(AnimationHelper::PlayAsync(door, "slide"));
  EXPECT_FLOAT_EQ(door->GetTransform().LocalEulerAngles().z, 90);

  const CancellationSource cancel;
  // An unknown clip ends its task quietly, so a missing animation does not break the caller's
  // sequence.
  const Task<> unknown = AnimationHelper::PlayAsync(door, "unknown");
  const Task<> cancelled = AnimationHelper::PlayAsync(door, "slide", cancel.Token());
  const Task<> orphaned = AnimationHelper::PlayAsync(door, "slide");
  // Cancelling comes before the player is destroyed, so the task with the token ends as cancelled,
  // while the other one ends normally because its player is gone.
  cancel.Cancel();
  Destroy(door);
  RunFrames(2);
  EXPECT_NO_THROW(unknown.GetResult());
  EXPECT_THROW(cancelled.GetResult(), OperationCancelledError);
  EXPECT_NO_THROW(orphaned.GetResult());
}

TEST(Easing, OnlyTheClampedFormStaysBetweenItsEnds) {
  // The ends may be given in falling order, so the clamp cannot take the first as the lower one.
  EXPECT_EQ(Easing::ClampEasing(10, 0, 1.5f, Ease::Linear), 0);
  EXPECT_EQ(Easing::ClampEasing(10, 0, -1, Ease::Linear), 10);
  // This curve overshoots before it settles: at 0.7 it is already past 10, which the clamped form
  // cuts off and the vector form keeps.
  EXPECT_EQ(Easing::ClampEasing(0, 10, 0.7f, Ease::EaseOutBack), 10);
  EXPECT_GT(Easing::Vector3({0, 0, 0}, {10, 0, 0}, 0.7f, Ease::EaseOutBack).x, 10);
  // Components are eased separately and may run in opposite directions: a quarter of the way is 0
  // + 1, 4 - 1 and 8 + 2.
  EXPECT_EQ(Easing::Vector3({0, 4, 8}, {4, 0, 16}, 0.25f, Ease::Linear), Vector3(1, 3, 10));
  EXPECT_THROW(Easing::ClampEasing(0, 1, 0, static_cast<Ease>(-1)), OutOfRangeError);
}

TEST(Easing, ATimedValueRestsAtItsEnd) {
  // It runs from 0 to 100 over 2 seconds starting at 5, so 6 is halfway.
  const DurationEasingFloat gauge{0, 100, 2, 5, Ease::Linear};
  for (const auto& [now, value] : {std::pair{5.f, 0.f}, {6.f, 50.f}, {7.f, 100.f}, {9.f, 100.f}}) {
    EXPECT_EQ(gauge.Easing(now), value) << "at " << now;
  }
  // A duration of zero gives the end value at once instead of dividing by zero.
  EXPECT_EQ((DurationEasingFloat{0, 100, 0, 5, Ease::Linear}.Easing(5)), 100);
}

TEST(EnumHelper, ListsValuesInOrderAndNamesEachByItsLastName) {
  // Values are sorted by number, and a value with two names is listed twice.
  EXPECT_THAT(EnumHelper<Suit>::Values(), testing::ElementsAre(Suit::Clubs, Suit::Hearts, Suit::Cups));
  EXPECT_EQ(EnumHelper<Suit>::GetName(Suit::Hearts), "Cups");
  EXPECT_FALSE(EnumHelper<Suit>::GetName(static_cast<Suit>(2)));
}

TEST(Collection, APooledSetComesBackEmpty) {
  EXPECT_EQ(Collection::GetDistinct<int>({1, 2, 1}).size(), 2);
  // The 1 and 2 of the call above must not turn up in this set.
  EXPECT_EQ(Collection::GetDistinct<int>({3}), std::unordered_set{3});
}

}  // namespace
}  // namespace Kesto::Brackle
