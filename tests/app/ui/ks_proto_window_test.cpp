#include "app/ui/ks_proto_window.h"

#include "app/ui/ks_animation_util.h"
#include "app/ui/ks_proto_piece_view.h"
#include "app/ui/ui_test.h"
#include "framework/events/qn_disposable.h"

namespace Kesto::UI {
namespace {

struct HookedWindow final : KsProtoWindow {
  void BeforeShowEvent() override { note("beforeShow"); }
  Task<> AfterShowEvent() override { return Hook("afterShow"); }
  Task<> BeforeHideEvent() override { return Hook("beforeHide"); }
  Task<> AfterHideEvent() override { return Hook("afterHide"); }

  Task<> Hook(const std::string& name) {
    note(name);
    return name == heldHook ? held.GetTask() : Task<>();
  }

  std::function<void(const std::string&)> note;
  /// The hook that lasts until `held` is completed.
  std::string heldHook;
  TaskSource<> held;
};

class Views : public UiTest {
 protected:
  Views() {
    WriteFade("In", 0, 1);
    WriteFade("Out", 1, 0);
  }

  template <class View>
  View& Traced(View& view) {
    Trace(view.OnStartShowing(), "startShowing");
    Trace(view.OnEndShowing(), "endShowing");
    Trace(view.OnStartHiding(), "startHiding");
    Trace(view.OnEndHiding(), "endHiding");
    return view;
  }

  template <class View>
  View& Animated() {
    SceneObject& object = Place(R"({"name": "Shop", "active": false, "rect": {}, "components": {"CanvasGroup": {},
      "ClipPlayer": {"clips": ["Out"], "playsAutomatically": true}, ")" +
                                std::string(TypeOf<View>().Name()) + R"(": {"showClip": "In", "hideClip": "Out"}}})");
    return Traced(*object.GetComponent<View>());
  }

  HookedWindow& Hooked(std::string heldHook = "") {
    auto& window = Traced(Place(R"({"rect": {}})").AddComponent<HookedWindow>());
    window.note = [this](const std::string& word) { Note(word); };
    window.heldHook = std::move(heldHook);
    return window;
  }
};

TEST_F(Views, AWindowWithoutClipsRunsItsWholeSequenceWithinTheCall) {
  HookedWindow& window = Hooked();
  EXPECT_TRUE(window.IsIdle());
  window.Show(true);
  EXPECT_EQ(TakeTrace(), "startShowing beforeShow afterShow endShowing");
  window.Hide(true);
  EXPECT_EQ(TakeTrace(), "startHiding beforeHide afterHide endHiding");
  EXPECT_FALSE(window.Owner().IsActive());

  window.Hide(true);
  window.ShowImmediate();
  EXPECT_TRUE(window.IsIdle() && window.Owner().IsActive());
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(Guard().IsGuarded());
}

TEST_F(Views, AWindowGuardsUnderItsNameWhileItsClipPlays) {
  auto& dialog = Animated<KsProtoDialog>();
  dialog.Show(true);
  RunFrames(3);
  EXPECT_EQ(dialog.State(), KsProtoWindowState::Showing);
  EXPECT_NEAR(dialog.GetCanvasGroup()->alpha, 0.5f, 0.01f);
  EXPECT_EQ(Guard().ReferenceCountMap(), (KsTouchGuard::CountMap{{"Shop", 1}}));
  RunSeconds(0.2);
  EXPECT_TRUE(dialog.IsIdle());
  EXPECT_FALSE(Guard().IsGuarded());

  dialog.Hide(false);
  EXPECT_FALSE(Guard().IsGuarded());
  RunSeconds(0.2);
  EXPECT_TRUE(dialog.IsHidden());
  EXPECT_EQ(TakeTrace(), "startShowing endShowing startHiding endHiding");
  dialog.ShowImmediate();
  EXPECT_FALSE(dialog.Animation()->IsPlaying());
}

TEST_F(Views, OnlyTheNewestTransitionEnds) {
  const struct {
    bool firstShows, secondShows;
    const char* trace;
  } cases[] = {{true, false, "startShowing startHiding endHiding"},
               {false, true, "startHiding startShowing endShowing"},
               {true, true, "startShowing startShowing endShowing"},
               {false, false, "startHiding startHiding endHiding"}};
  for (const auto& [firstShows, secondShows, trace] : cases) {
    SCOPED_TRACE(trace);
    auto& window = Animated<KsProtoWindow>();
    window.ShowImmediate();
    for (const bool shows : {firstShows, secondShows}) {
      shows ? window.Show(true) : window.Hide(true);
      RunFrames(2);
      EXPECT_EQ(window.State(), shows ? KsProtoWindowState::Showing : KsProtoWindowState::Hiding);
    }
    RunSeconds(0.2);
    EXPECT_EQ(TakeTrace(), trace);
    EXPECT_EQ(window.Owner().IsActive(), secondShows);
    EXPECT_FALSE(Guard().IsGuarded());
  }
}

TEST_F(Views, AHideThatWasTakenOverDuringAHookLeavesTheWindowShown) {
  for (const char* hook : {"beforeHide", "afterHide"}) {
    HookedWindow& window = Hooked(hook);
    window.Hide(true);
    window.Show(true);
    window.held.SetResult();
    EXPECT_TRUE(window.IsIdle() && window.Owner().IsActive()) << hook;
    EXPECT_FALSE(Guard().IsGuarded());
  }
}

TEST_F(Views, AWindowThatHidesItselfOnCreationEndsItsFirstShowHidden) {
  struct ShyWindow final : KsProtoWindow {
    void OnCreatedEvent() override {
      KsProtoWindow::OnCreatedEvent();
      HideImmediate();
    }
  };
  auto& window = Traced(Place(R"({"active": false, "rect": {}})").AddComponent<ShyWindow>());
  window.Show(true);
  EXPECT_TRUE(window.IsHidden() && !window.Owner().IsActive());
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(Guard().IsGuarded());
}

TEST_F(Views, AnErrorOfAHookComesOutAfterStateAndGuardAreSettled) {
  HookedWindow& window = Hooked("afterShow");
  const Task<> showing = window.ShowAsync(true);
  EXPECT_TRUE(Guard().IsGuarded());
  window.held.SetError(std::make_exception_ptr(IoError()));
  EXPECT_THROW(showing.GetResult(), IoError);
  EXPECT_TRUE(window.IsIdle());
  EXPECT_FALSE(Guard().IsGuarded());
}

TEST_F(Views, AWindowDestroyedInMidTransitionReleasesItsGuardAndSubscriptions) {
  auto& window = Animated<KsProtoWindow>();
  window.Show(true);
  window.Subscriptions().Add(Quarn::Core::QnDisposable::Create([this] { Note("disposed"); }));
  Destroy(window.Owner());
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "startShowing disposed endShowing");
  EXPECT_FALSE(Guard().IsGuarded());
}

TEST_F(Views, APieceTakesTouchesOnlyWhileItIsShownAndAtRest) {
  auto& piece = Animated<KsProtoPieceView>();
  const CanvasGroup& group = *piece.Owner().GetComponent<CanvasGroup>();
  piece.Show(false);
  EXPECT_FALSE(group.blocksRaycasts);
  RunSeconds(0.2);
  EXPECT_TRUE(group.blocksRaycasts);
  piece.Hide(false);
  EXPECT_FALSE(group.blocksRaycasts);
  piece.ShowImmediate();
  RunFrames();
  EXPECT_TRUE(group.blocksRaycasts);
  EXPECT_EQ(TakeTrace(), "startShowing endShowing startHiding");
}

TEST_F(Views, APlayerLearnsAClipByPlayingItAndAWaitEndsWithItsToken) {
  const auto clip = WriteFade("Other", 0, 1);
  const auto player = Place(R"({"components": {"CanvasGroup": {}, "ClipPlayer": {}}})").GetComponent<ClipPlayer>();
  EXPECT_EQ(KsAnimationUtil::GetTotalPlayTime(player, clip), 0);
  EXPECT_FALSE(KsAnimationUtil::Play(player, nullptr));

  const CancellationSource source;
  const Task<> cancelled = KsAnimationUtil::PlayAsync(player, clip, 0.025f, source.Token());
  EXPECT_FLOAT_EQ(KsAnimationUtil::GetTotalPlayTime(player, clip), 0.1f);
  EXPECT_FLOAT_EQ(KsAnimationUtil::GetCurrentTime(player, clip), 0.025f);
  source.Cancel();
  RunFrames();
  EXPECT_THROW(cancelled.GetResult(), OperationCancelledError);

  const Task<> skipped = KsAnimationUtil::WaitAnimationComplete(player);
  KsAnimationUtil::Skip(player, clip);
  RunFrames(2);
  EXPECT_NO_THROW(skipped.GetResult());

  player->Owner().SetActive(false);
  EXPECT_TRUE(KsAnimationUtil::PlayAsync(player, clip).IsCompleted());
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Kesto::UI
