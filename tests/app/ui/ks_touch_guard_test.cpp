/*
 * Checks the touch guard, which puts a canvas in the way of touches while a guard is held, along
 * with its scope and the touch lock. The fixture compares a real raycast with the guard's own
 * flag, so a canvas and a count that disagree fail the test. The tests take disposable handles,
 * often end them twice, late or out of order, and then look at what still blocks.
 */
#include "app/ui/ks_touch_guard_scope.h"
#include "app/ui/ui_test.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"

namespace Kesto::UI {
namespace {

class TouchGuard : public UiTest {
 protected:
  /// Whether a touch anywhere would land on the guard.
  static bool IsBlocking() {
    const auto hit = Pointer::Raycast({1, 1});
    const bool isBlocking = hit && hit->Name() == "TouchGuardCanvas";
    EXPECT_EQ(isBlocking, Guard().IsGuarded());
    return isBlocking;
  }
};

TEST_F(TouchGuard, BlocksUntilTheLastGuardOfAnyKeyIsReleased) {
  Place(R"({"rect": {"anchorMin": 0, "anchorMax": 1}, "components": {"KsProtoGraphicCast": {}}})");
  EXPECT_FALSE(IsBlocking());
  const DisposablePtr guards[] = {Guard().Guard("A"), Guard().Guard(), Guard().Guard("A"), Guard().Guard("")};
  EXPECT_EQ(Guard().ReferenceCountMap(), (KsTouchGuard::CountMap{{"", 2}, {"A", 2}}));
  for (const auto& guard : guards) {
    EXPECT_TRUE(IsBlocking());
    guard->Dispose();
    // The repeat must count for nothing. If it lowered the count again, both keys would reach zero
    // after two rounds and the third would find touches unblocked.
    guard->Dispose();
  }
  EXPECT_THROW((void)Guard().Guard(std::nullopt), MissingReferenceError);
  EXPECT_FALSE(IsBlocking());
}

TEST_F(TouchGuard, AGuardFromBeforeAResetReleasesNothing) {
  const auto stale = Guard().Guard("A");
  Guard().Reset();
  EXPECT_FALSE(IsBlocking());
  const auto fresh = Guard().Guard("A");
  // Both guards use one key, so a stale release that still counted would take the fresh count from
  // 1 to 0.
  stale->Dispose();
  EXPECT_TRUE(IsBlocking());
  fresh->Dispose();
  EXPECT_FALSE(IsBlocking());
}

TEST_F(TouchGuard, SurvivesASceneLoadAndEndsWithItsSystem) {
  const auto guard = Guard().Guard();
  const auto lock = KsUI::TouchLock()->Get();
  WriteAsset("Scenes/Next.json", "{}");
  Scenes::Load("Next");
  RunFrames();
  EXPECT_TRUE(IsBlocking());

  system->Dispose();
  RunFrames();
  EXPECT_FALSE(Scenes::FindObject("TouchGuardCanvas", Search::IncludeInactive));
  EXPECT_EQ(KsUI::TouchGuard(), nullptr);
  EXPECT_EQ(KsUI::TouchLock(), nullptr);
  EXPECT_THROW(KsTouchGuardScope("A"), MissingReferenceError);
  guard->Dispose();
  lock->Dispose();
}

TEST_F(TouchGuard, AGuardTakenBeforeTheCanvasExistsBlocksOnceItDoes) {
  KsUISystem newer(std::make_shared<KsUIConfig>());
  const auto guard = Guard().Guard();
  EXPECT_FALSE(Guard().IsInitialized());
  newer.Initialize().GetResult();
  EXPECT_TRUE(IsBlocking());
}

TEST_F(TouchGuard, AScopeCanBeLiftedOnceAtATimeAndIsNotRetakenAfterItsEnd) {
  KsTouchGuardScope scope("A");
  EXPECT_TRUE(IsBlocking());
  const auto first = scope.Unguard();
  EXPECT_THROW((void)scope.Unguard(), InvalidOperationError);
  EXPECT_FALSE(IsBlocking());
  first->Dispose();
  EXPECT_TRUE(IsBlocking());

  const auto second = scope.Unguard();
  // The spent handle must not end the second lift, which belongs to another handle.
  first->Dispose();
  EXPECT_FALSE(IsBlocking());
  scope.Dispose();
  second->Dispose();
  EXPECT_FALSE(IsBlocking());
}

TEST_F(TouchGuard, TheLockHasOneHolderAndAnOldHolderCannotFreeIt) {
  KsTouchLockSystem& locks = *KsUI::TouchLock();
  const auto first = locks.Get();
  EXPECT_EQ(locks.Get(), nullptr);
  first->Dispose();
  EXPECT_NE(locks.Get(), nullptr);
  first->Dispose();
  // The holder returned just above was dropped without being disposed, yet the lock stays taken.
  // Letting go of the pointer is not a release.
  EXPECT_TRUE(locks.IsTouchLocking());
  locks.Release();
  EXPECT_FALSE(locks.IsTouchLocking());
}

}  // namespace
}  // namespace Kesto::UI
