#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "sdk/local/event_log.h"
#include "sdk/services.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Sdk {
namespace {

using testing::HasSubstr;
using testing::Not;

class LocalServicesTest : public Testing::EngineTest {
 protected:
  std::string Contents(std::string_view file) const {
    const auto path = dataFolder.Path() / file;
    return std::filesystem::exists(path) ? Engine::Files::Read(path) : "";
  }

  static void StartAttribution() {
    Attribution().Start({.appToken = "token", .appSecret = {1, 987654321, 3, 4, 5}});
    Attribution().SetEnabled(true);
  }
};

TEST_F(LocalServicesTest, AnalyticsWriteOnlyWhileCollectingAndKeepTheirId) {
  Cloud().LogEvent("early", {});
  Cloud().SetAnalyticsCollectionEnabled(true);
  Cloud().LogEvent("shot", std::vector<EventParameter>{{"level", int64_t{3}}, {"type", "Ba\"ll"}});
  EXPECT_EQ(Contents("analytics.jsonl"),
            R"({"event":"shot","params":{"level":3,"type":"Ba\"ll"},"time":"2026-01-01T00:00:00Z"})"
            "\n");

  const std::string id = Cloud().GetAnalyticsInstanceId().GetResult();
  Restart();
  EXPECT_EQ(Cloud().GetAnalyticsInstanceId().GetResult(), id);
}

TEST_F(LocalServicesTest, RemoteValuesOfEveryKindShowOnceActivated) {
  const auto fetch = [] { Cloud().Fetch({}).GetResult(); };
  fetch();
  EXPECT_EQ(Cloud().LastFetchStatus(), FetchStatus::Success);

  dataFolder.Write("remote_config.json", R"({"text": "hi", "count": 2, "flag": true, "document": {"a": [1]}})");
  Cloud().SetDefaults({{"count", ConfigValue("1")}, {"other", ConfigValue("0.5")}}).GetResult();
  fetch();
  EXPECT_EQ(Cloud().AllValues().at("count").LongValue(), 1);
  EXPECT_TRUE(Cloud().Activate().GetResult());
  const ConfigValues values = Cloud().AllValues();
  EXPECT_EQ(values.at("count").LongValue(), 2);
  EXPECT_EQ(values.at("other").DoubleValue(), 0.5);
  EXPECT_TRUE(values.at("flag").BooleanValue());
  EXPECT_EQ(values.at("document").StringValue(), R"({"a":[1]})");
  EXPECT_THROW(values.at("text").LongValue(), Engine::FormatError);

  const Testing::LogCapture log;
  dataFolder.Write("remote_config.json", "{");
  EXPECT_THROW(fetch(), Engine::JsonError);
  EXPECT_EQ(Cloud().LastFetchStatus(), FetchStatus::Failure);
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalServicesTest, BeingForgottenErasesEverythingAndOutlastsLostPreferences) {
  StartAttribution();
  Attribution().TrackEvent({.token = "tracked"});
  Attribution().SetEnabled(false);
  Attribution().TrackEvent({.token = "disabled"});
  const std::string id = Attribution().AdvertisingId();
  EXPECT_THAT(Contents("attribution.jsonl"), AllOf(HasSubstr("tracked"), HasSubstr(id), Not(HasSubstr("disabled"))));
  EXPECT_THAT(Contents("attribution.jsonl") + Contents("preferences.json"), Not(HasSubstr("987654321")));

  Attribution().ForgetMe();
  EXPECT_THAT(Contents("attribution.jsonl") + Contents("preferences.json"), Not(HasSubstr(id)));
  const std::string forgotten = Contents("attribution.jsonl");
  for (int run = 0; run < 2; ++run) {
    Restart();
    StartAttribution();
    Attribution().TrackEvent({.token = "later"});
    EXPECT_EQ(Attribution().AdvertisingId(), "");
    EXPECT_EQ(Contents("attribution.jsonl"), forgotten);
    std::filesystem::remove(dataFolder.Path() / "preferences.json");
  }
}

TEST_F(LocalServicesTest, ALogRollsOverAndWarnsOnceWhenItCannotBeWritten) {
  dataFolder.Write("full.jsonl", std::string(EventLog::MaxBytes, ' '));
  EXPECT_TRUE(EventLog("full.jsonl").Append({}));
  EXPECT_LT(Contents("full.jsonl").size(), 100u);
  EXPECT_EQ(Contents("full.jsonl.1").size(), EventLog::MaxBytes);

  const Testing::LogCapture log;
  std::filesystem::create_directory(dataFolder.Path() / "blocked.jsonl");
  EventLog blocked("blocked.jsonl");
  EXPECT_FALSE(blocked.Append({}));
  EXPECT_FALSE(blocked.Append({}));
  EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
}  // namespace Sdk
