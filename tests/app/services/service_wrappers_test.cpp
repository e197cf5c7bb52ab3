#include <gmock/gmock.h>

#include "app/analytics/ks_analytics_key.h"
#include "app/analytics/ks_analytics_param.h"
#include "app/analytics/ks_analytics_service.h"
#include "app/attribution/ks_attribution.h"
#include "app/attribution/ks_attribution_config.h"
#include "app/boot/ks_boot_config.h"
#include "app/cloud/ks_cloud.h"
#include "app/cloud/ks_cloud_analytics.h"
#include "app/cloud/ks_cloud_remote_config.h"
#include "app/service/ks_app_service.h"
#include "app/ui/ks_ui_config.h"
#include "foundation/di/service_locator.h"
#include "framework/events/qn_disposable.h"
#include "sdk/local/local_cloud.h"
#include "sdk/services.h"
#include "support/engine_test.h"

namespace Kesto::Core {
namespace {

using Attribution::KsAttribution;
using Attribution::KsAttributionConfig;
using Attribution::KsAttributionEnvironment;
using Cloud::KsCloud;
using testing::ElementsAre;
using testing::IsEmpty;

/// The analytics service as the wrappers see it, with what reached it kept in memory.
struct RecordingCloud final : Sdk::LocalCloud {
  Task<Sdk::DependencyStatus> CheckAndFixDependencies() override { co_return status; }
  void SetAnalyticsCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
  void LogEvent(std::string_view name, std::span<const Sdk::EventParameter> parameters) override {
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.push_back(parameter.name);
    events.emplace_back(name, std::move(names));
  }
  Task<> Fetch(std::chrono::seconds) override { co_return; }
  Sdk::FetchStatus LastFetchStatus() const override { return fetchStatus; }
  Sdk::ConfigValues AllValues() const override { return values; }

  Sdk::DependencyStatus status = Sdk::DependencyStatus::Available;
  Sdk::FetchStatus fetchStatus = Sdk::FetchStatus::Success;
  Sdk::ConfigValues values;
  bool isCollecting = false;
  std::vector<std::pair<std::string, std::vector<std::string>>> events;
};

struct RecordingAttribution final : Sdk::AttributionService {
  void Start(Sdk::AttributionConfig config) override { started = std::move(config); }
  bool IsEnabled() const override { return isEnabled; }
  void SetEnabled(bool enabled) override { isEnabled = enabled; }
  void TrackEvent(const Sdk::AttributionEvent& event) override { tracked.push_back(event); }
  std::string AdvertisingId() const override { return "ad-id"; }
  void ForgetMe() override {}

  std::optional<Sdk::AttributionConfig> started;
  bool isEnabled = true;
  std::vector<Sdk::AttributionEvent> tracked;
};

class ServiceWrappersTest : public Testing::EngineTest {
 protected:
  ServiceWrappersTest() {
    auto ownedCloud = std::make_unique<RecordingCloud>();
    auto ownedAttribution = std::make_unique<RecordingAttribution>();
    cloud = ownedCloud.get();
    attribution = ownedAttribution.get();
    Sdk::Install(std::move(ownedCloud));
    Sdk::Install(std::move(ownedAttribution));
  }

  static std::shared_ptr<KsAttribution> StartedAttribution(std::shared_ptr<KsAttributionConfig> config) {
    auto wrapper = std::make_shared<KsAttribution>(std::move(config));
    wrapper->Initialize().GetResult();
    return wrapper;
  }

  RecordingCloud* cloud;
  RecordingAttribution* attribution;
};

TEST_F(ServiceWrappersTest, TheFacadeSendsTypedParametersToAnalyticsAndOnlyTokensToAttribution) {
  const auto wrapper = std::make_shared<KsCloud>();
  wrapper->Initialize().GetResult();
  const auto tracking =
      StartedAttribution(std::make_shared<KsAttributionConfig>("token", KsAttributionEnvironment::Production));
  KsAnalyticsService facade;
  facade.SetCloudService(wrapper->Analytics());
  facade.SetAttributionService(tracking);

  const std::vector<KsAnalyticsParam> parameters{{"stage", 3}, {}, {"name", std::string("x")}};
  facade.Log(KsAnalyticsKey::Create("clear", "stage_clear", "abc123"), parameters);
  facade.Log(KsAnalyticsCommonEvent::OptIn);
  facade.Log(KsAnalyticsKey::CreateAttribution("bought", "def456"));
  using Event = std::pair<std::string, std::vector<std::string>>;
  EXPECT_THAT(cloud->events, ElementsAre(Event{"stage_clear", {"stage", "name"}}, Event{"opt_in", {}}, Event{"", {}}));
  ASSERT_EQ(attribution->tracked.size(), 2u);
  EXPECT_EQ(attribution->tracked[0].token, "abc123");
  EXPECT_THAT(attribution->tracked[0].callbackParameters, IsEmpty());
  EXPECT_EQ(attribution->tracked[1].token, "def456");

  facade.Dispose();
  facade.SetCloudService(wrapper->Analytics());
  facade.SetAttributionService(tracking);
  facade.Log(KsAnalyticsKey::Create("late", "late", "ghi789"));
  EXPECT_EQ(cloud->events.size(), 3u);
  EXPECT_EQ(attribution->tracked.size(), 2u);
}

TEST_F(ServiceWrappersTest, AParameterReadsAsTextInItsOwnType) {
  const std::vector<std::pair<KsAnalyticsParam, std::string>> cases{{{"s", std::string("abc")}, "\"abc\""},
                                                                    {{"i", 42}, "42"},
                                                                    {{"l", int64_t{9000000000}}, "9000000000"},
                                                                    {{"d", 0.25}, "0.25"},
                                                                    {{}, ""}};
  for (const auto& [parameter, text] : cases) EXPECT_EQ(parameter.ToString(), text) << parameter.Name();
}

TEST_F(ServiceWrappersTest, AnUnavailableServiceLeavesAnalyticsInertButCanStillSwitchCollection) {
  cloud->status = Sdk::DependencyStatus::UnavailableDisabled;
  cloud->values = {{"privacy_policy_version", Sdk::ConfigValue("3")}};
  const auto wrapper = std::make_shared<KsCloud>();
  wrapper->Initialize().GetResult();
  EXPECT_FALSE(wrapper->IsInitialized());
  EXPECT_EQ(wrapper->RemoteConfig()->GetLong("privacy_policy_version", 1), 1);

  wrapper->Analytics()->Activate();
  EXPECT_TRUE(cloud->isCollecting);
  wrapper->Analytics()->Log("dropped");
  EXPECT_THAT(cloud->events, IsEmpty());
}

TEST_F(ServiceWrappersTest, AnUnsuccessfulFetchKeepsTheValuesOfTheLastGoodOne) {
  struct Record {
    int a = 0;
    int b = 0;
    static void Describe(TypeBuilder<Record>& type) { type.Field("a", &Record::a).Field("b", &Record::b); }
  };
  Cloud::KsCloudRemoteConfig values;
  Record record{1, 2};
  EXPECT_EQ(&values.OverwriteJson("record", record), &record);
  EXPECT_EQ(record.a, 1);

  cloud->values = {{"record", Sdk::ConfigValue(R"({"b": 5})")}, {"flag", Sdk::ConfigValue("true")}};
  values.Initialize().GetResult();
  values.OverwriteJson("record", record);
  EXPECT_EQ(std::pair(record.a, record.b), std::pair(1, 5));

  cloud->fetchStatus = Sdk::FetchStatus::Failure;
  cloud->values.clear();
  values.Initialize().GetResult();
  EXPECT_TRUE(values.GetBool("flag", false));
  values.Dispose();
  EXPECT_FALSE(values.GetBool("flag", false));
}

TEST_F(ServiceWrappersTest, AttributionIsVerboseOnlyInASandboxThatAllowsIt) {
  using enum KsAttributionEnvironment;
  const std::vector<std::tuple<KsAttributionEnvironment, std::optional<bool>, bool>> cases{
      {Sandbox, std::nullopt, true}, {Sandbox, true, true}, {Sandbox, false, false}, {Production, std::nullopt, false}};
  for (const auto& [environment, allowSuppressLogLevel, isVerbose] : cases) {
    const KsAttributionConfig config("token", environment, allowSuppressLogLevel);
    EXPECT_EQ(config.Config()->logLevel == Sdk::AttributionLogLevel::Verbose, isVerbose)
        << static_cast<int>(environment) << " " << allowSuppressLogLevel.value_or(-1);
  }
  EXPECT_THAT([] { KsAttributionConfig("token", KsAttributionEnvironment{7}); },
              testing::ThrowsMessage<ArgumentError>(testing::StrEq("Unexpected Environment: 7")));
}

TEST_F(ServiceWrappersTest, AttributionDoesNothingWithADummyConfigurationOrOnceDisposed) {
  const auto dummy = StartedAttribution(std::make_shared<KsAttributionConfig>());
  EXPECT_FALSE(attribution->started);
  EXPECT_FALSE(dummy->IsEnabled());
  EXPECT_EQ(dummy->GetAdId(), "");
  dummy->TrackAppEvent("abc123");

  auto config = std::make_shared<KsAttributionConfig>("token", KsAttributionEnvironment::Production);
  config->SetAppSecret({1, 2, 3, 4, 5});
  const auto real = StartedAttribution(config);
  ASSERT_TRUE(attribution->started);
  EXPECT_EQ(attribution->started->appSecret, (std::array<int64_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(attribution->isEnabled);
  EXPECT_EQ(real->GetAdId(), "ad-id");
  real->TrackRevenueEvent("def456", 1.5, "EUR", "t-1", {{"k", "v"}});
  ASSERT_EQ(attribution->tracked.size(), 1u);
  EXPECT_EQ(attribution->tracked[0].revenue->currency, "EUR");
  EXPECT_EQ(attribution->tracked[0].transactionId, "t-1");

  real->Dispose();
  real->SetEnabled(true);
  real->TrackAppEvent("ghi789");
  EXPECT_FALSE(attribution->isEnabled);
  EXPECT_EQ(attribution->tracked.size(), 1u);
  EXPECT_EQ(real->GetAdId(), "");
}

TEST_F(ServiceWrappersTest, TheServiceReleasesItsDisposablesLastFirstAndOnlyItsOwnInstance) {
  std::vector<int> released;
  const auto noting = [&released](int number) -> DisposablePtr {
    return Quarn::Core::QnDisposable::Create([&released, number] { released.push_back(number); });
  };
  const auto service = std::make_shared<KsAppService>();
  const DisposablePtr removed = noting(3);
  for (const DisposablePtr& disposable : {noting(1), DisposablePtr(), noting(2), removed})
    service->AddDisposable(disposable);
  EXPECT_TRUE(service->RemoveDisposable(removed));
  EXPECT_FALSE(service->RemoveDisposable(removed));
  service->Terminate();
  EXPECT_THAT(released, ElementsAre(2, 1));

  const auto newer = std::make_shared<KsAppService>();
  service->Dispose();
  EXPECT_EQ(KsAppService::Instance(), newer.get());
  newer->Dispose();
  EXPECT_FALSE(KsAppService::HasInstance());
}

TEST(KsBootConfig, FindsTheFirstEntryOfATypeWhileALocatorResolvesTheLast) {
  KsBootConfig config;
  EXPECT_FALSE(config.Has<UI::KsUIConfig>());
  EXPECT_EQ(config.Get<UI::KsUIConfig>(), nullptr);

  const auto first = std::make_shared<UI::KsUIConfig>(UI::KsUIConfig{1});
  const auto second = std::make_shared<UI::KsUIConfig>(UI::KsUIConfig{2});
  config.Add(first);
  config.Add(second);
  EXPECT_TRUE(config.Has<UI::KsUIConfig>());
  EXPECT_EQ(config.Get<UI::KsUIConfig>(), first);

  Wexlor::DependencyInjection::ServiceCollection services;
  config.ConfigureServices(services);
  EXPECT_EQ(Wexlor::DependencyInjection::BuildServiceLocator(services)->GetService<UI::KsUIConfig>(), second);
}

}  // namespace
}  // namespace Kesto::Core
