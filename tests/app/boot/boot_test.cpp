#include <gmock/gmock.h>

#include "app/app_types.h"
#include "app/boot/ks_boot.h"
#include "app/boot/ks_boot_sequence.h"
#include "app/service/ks_app_callbacks.h"
#include "app/storage/ks_common_player_storage.h"
#include "app/ui/ui_types.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/tasks/waits.h"
#include "engine/ui/text.h"
#include "sdk/local/local_cloud.h"
#include "sdk/services.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Kesto::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Program BootProgram(std::string firstScene = "Boot") {
  return {{&AppTypes(), &UI::UiTypes()},
          [] {
            KsBoot::SetSequenceFactory([] { return std::make_shared<KsBootSequence>("Landing"); });
            KsBoot::Config()->Add(std::make_shared<Attribution::KsAttributionConfig>(
                "token", Attribution::KsAttributionEnvironment::Production));
          },
          std::move(firstScene)};
}

/// The real boot scene, driven by the pointer.
class BootTest : public Testing::EngineTest {
 protected:
  BootTest() : EngineTest(BootProgram()) { WriteAsset("Scenes/Landing.json", "{}"); }

  static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::FindObject(name)); }
  static bool ShowsText(const std::string& text) {
    return std::ranges::any_of(Scenes::FindComponents<Text>(),
                               [&](const auto& label) { return label->GetText() == text; });
  }
  void WaitOutSplash() { RunSeconds(4); }

  /// `path` starts with the name of an active object.
  void Tap(std::string_view path) {
    const size_t slash = path.find('/');
    const Vector2 position =
        Scenes::FindObject(path.substr(0, slash))->Find(path.substr(slash))->GetTransform().Position();
    host.Press(position);
    RunFrames(2);
    host.Release(position);
    RunSeconds(0.6);
  }

  void Agree(const std::string& dialog) {
    WaitOutSplash();
    Tap(dialog + "/Panel/Agree");
    Tap(dialog + "/Panel/Submit");
  }

  std::string Contents(std::string_view file) const { return Files::Read(dataFolder.Path() / file); }
  long OptInCount() const { return std::ranges::count(Contents("analytics.jsonl"), '\n'); }
};

TEST_F(BootTest, TheFirstRunNeedsConsentBeforeItLands) {
  RunSeconds(1.5);
  EXPECT_TRUE(Shows("Splash"));
  WaitOutSplash();
  EXPECT_THAT(Scenes::FindObject("Detail")->GetComponent<Text>()->GetText(), testing::StartsWith("Brackle keeps"));
  Tap("Title/Start");
  Tap("Consent/Panel/Submit");
  Tap("Consent/Panel/PrivacyPolicy");
  EXPECT_THAT(host.OpenedAddresses(), ElementsAre(testing::MatchesRegex("https://.+/us/privacypolicy.html")));
  EXPECT_EQ(KsCommonPlayerStorage::PrivacyPolicyVersion(), 0);

  Agree("Consent");
  EXPECT_FALSE(Shows("Consent"));
  EXPECT_THAT(Contents("analytics.jsonl"), HasSubstr(R"("event":"opt_in","params":{})"));
  Tap("Title/Start");
  EXPECT_EQ(Scenes::CurrentName(), "Landing");
  EXPECT_TRUE(KsBoot::IsCompleted());
  EXPECT_EQ(KsBoot::Sequence(), nullptr);
  EXPECT_FALSE(UI::KsUI::TouchGuard()->IsGuarded());
  EXPECT_GT(host.PlayedSoundCount(), 0);

  Scenes::Load("Boot");
  RunFrames(3);
  Tap("Title/Start");
  EXPECT_EQ(Scenes::CurrentName(), "Landing");
  EXPECT_EQ(OptInCount(), 1);
}

TEST_F(BootTest, LaterRunsAskAgainOnlyForANewPolicy) {
  Agree("Consent");
  using Warned = testing::Matcher<const std::vector<std::string>&>;
  for (const auto& [remote, warned] :
       {std::pair<const char*, Warned>{"{}", IsEmpty()},
        {"not JSON", ElementsAre(HasSubstr("remote_config.json"))},
        {R"({"privacy_policy_version": "soon"})", ElementsAre(HasSubstr(R"("privacy_policy_version" is ignored)"))}}) {
    const Testing::LogCapture log;
    dataFolder.Write("remote_config.json", remote);
    Restart(BootProgram());
    WaitOutSplash();
    EXPECT_FALSE(Shows("Consent") || Shows("Reconsent")) << remote;
    EXPECT_THAT(log.Warnings(), warned) << "once each start: " << remote;
  }
  EXPECT_EQ(OptInCount(), 4);

  dataFolder.Write("remote_config.json", R"({"privacy_policy_version": 2})");
  Restart(BootProgram());
  Agree("Reconsent");
  EXPECT_EQ(KsCommonPlayerStorage::PrivacyPolicyVersion(), 2);
}

TEST_F(BootTest, AnOptOutSurvivesARestartAndLeavesAnalyticsOn) {
  const auto log = [](const char* token) {
    KsAppService::Instance()->Analytics()->Log(KsAnalyticsKey::Create("e", token, token),
                                               std::vector<KsAnalyticsParam>{{}, {"stage", 3}});
  };
  KsAppCallbacks::Current().OnOptOut = []() -> Task<> { throw Error("dropped"); };
  Agree("Consent");
  log("before");
  EXPECT_THAT(Contents("attribution.jsonl"), HasSubstr("before"));
  const std::string advertisingId = Sdk::Attribution().AdvertisingId();
  EXPECT_TRUE(ShowsText(advertisingId));
  Tap("Title/Settings");
  Tap("Tracking/OptOut");
  EXPECT_TRUE(Shows("Success"));
  Tap("Panel/Close");
  EXPECT_FALSE(ShowsText(advertisingId));
  Tap("Title/Start");
  EXPECT_EQ(Scenes::CurrentName(), "Landing");

  Restart(BootProgram());
  WaitOutSplash();
  Tap("Title/Settings");
  EXPECT_TRUE(Shows("On"));
  EXPECT_FALSE(Shows("Success"));
  log("after");
  EXPECT_THAT(Contents("attribution.jsonl"), Not(HasSubstr("event")));
  EXPECT_THAT(Contents("analytics.jsonl"), HasSubstr(R"("event":"after","params":{"stage":3})"));
}

TEST_F(BootTest, ABootSceneWithoutTemplatesStartsByItselfAndRunsItsHooks) {
  WriteAsset("Scenes/Bare.json",
             R"({"children": [{"components": {"KsBootScene": {"autoStart": true, "autoStartDelay": 0.5}}}]})");
  Restart(BootProgram("Bare"));
  std::vector<std::string> hooks;
  const auto noting = [&hooks](const char* name) {
    return [&hooks, name] { return hooks.emplace_back(name), Task<>(); };
  };
  KsAppCallbacks::Current() = {noting("once"), noting("always"), noting("consent")};

  for (int boot = 0; boot < 2; ++boot) {
    if (boot > 0) Scenes::Load("Bare");
    RunSeconds(0.4);
    EXPECT_EQ(Scenes::CurrentName(), "Bare");
    EXPECT_TRUE(UI::KsUI::TouchGuard()->IsGuarded());
    RunSeconds(0.4);
    EXPECT_EQ(Scenes::CurrentName(), "Landing");
    EXPECT_FALSE(UI::KsUI::TouchGuard()->IsGuarded());
  }
  EXPECT_THAT(hooks, ElementsAre("consent", "once", "always", "always"));
  EXPECT_EQ(KsCommonPlayerStorage::PrivacyPolicyVersion(), 1);
}

TEST_F(BootTest, WithoutTheBootSceneTheServiceStartsAndNoSceneIsLoaded) {
  Restart(BootProgram(""));
  const Task<> launch = KsBoot::LaunchAsync();
  const Task<> waiting = KsBoot::LaunchAsync();
  RunFrames(2);
  EXPECT_NO_THROW(launch.GetResult());
  EXPECT_NO_THROW(waiting.GetResult());
  EXPECT_FALSE(KsAppService::Instance()->IsBootScene());
  EXPECT_EQ(Scenes::CurrentName(), "");
}

TEST_F(BootTest, AServiceThatCannotStartClosesTheProgramAndSaysWhy) {
  struct BrokenCloud final : Sdk::LocalCloud {
    Task<std::string> GetAnalyticsInstanceId() override { throw IoError("no id"); }
  };
  Testing::LogCapture log;
  Sdk::Install(std::make_unique<BrokenCloud>());
  RunFrames(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no id")));
  EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);

  const Task<> waiting = KsBoot::LaunchAsync();
  RunFrames();
  EXPECT_THROW(waiting.GetResult(), IoError);
}

TEST_F(BootTest, AServiceThatCannotStartFailsOnceItsOtherStartsHaveEnded) {
  struct SlowCloud final : Sdk::LocalCloud {
    Task<Sdk::DependencyStatus> CheckAndFixDependencies() override {
      co_await Delay(500);
      co_return Sdk::DependencyStatus::Available;
    }
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    bool isCollecting = false;
  };
  struct BrokenAttribution final : Sdk::AttributionService {
    void Start(Sdk::AttributionConfig) override { throw IoError("no attribution"); }
    bool IsEnabled() const override { return false; }
    void SetEnabled(bool) override {}
    void TrackEvent(const Sdk::AttributionEvent&) override {}
    std::string AdvertisingId() const override { return ""; }
    void ForgetMe() override {}
  };
  Testing::LogCapture log;
  auto cloud = std::make_unique<SlowCloud>();
  const SlowCloud& started = *cloud;
  Sdk::Install(std::move(cloud));
  Sdk::Install(std::make_unique<BrokenAttribution>());
  RunFrames(3);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  EXPECT_EQ(Application::ExitStatus(), std::nullopt);

  RunSeconds(0.6);
  EXPECT_TRUE(started.isCollecting);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no attribution")));
  EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);
}

}  // namespace
}  // namespace Kesto::Core
