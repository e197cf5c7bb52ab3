#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "sdk/local/event_log.h"
#include "sdk/services.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/log_capture.h"

namespace Sdk {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LocalServicesTest : public Testing::EngineTest {
 protected:
  std::string Contents(std::string_view file) const {
    const auto path = dataFolder.Path() / file;
    // A missing file reads as empty, so a test can look for text before anything has been written.
    return std::filesystem::exists(path) ? Engine::Files::Read(path) : "";
  }

  /// Each line of the file that is not valid JSON.
  std::vector<std::string> UnreadableLines(std::string_view file) const {
    std::vector<std::string> unreadable;
    std::istringstream lines(Contents(file));
    for (std::string line; std::getline(lines, line);) {
      try {
        Engine::Json::Parse(line);
      } catch (const Engine::JsonError&) {
        unreadable.push_back(line);
      }
    }
    return unreadable;
  }

  static void StartAttribution() {
    Attribution().Start({.appToken = "token", .appSecret = {1, 987654321, 3, 4, 5}});
    Attribution().SetEnabled(true);
  }
};

TEST_F(LocalServicesTest, AnalyticsWriteOnlyWhileCollectingAndKeepTheirId) {
  Cloud().LogEvent("early", {});
  Cloud().SetAnalyticsCollectionEnabled(true);
  // The event sent before collection was switched on is dropped rather than held back, so this is
  // the sole line in the file. The quote inside the value has to be escaped to keep the line valid
  // JSON.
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
  // No file exists yet, which counts as a successful fetch without values.
  fetch();
  EXPECT_EQ(Cloud().LastFetchStatus(), FetchStatus::Success);

  dataFolder.Write("remote_config.json", R"({"text": "hi", "count": 2, "flag": true, "document": {"a": [1]}})");
  Cloud().SetDefaults({{"count", ConfigValue("1")}, {"other", ConfigValue("0.5")}}).GetResult();
  fetch();
  // Fetched values stay hidden until they are activated, so the default of 1 still shows although
  // the file says 2.
  EXPECT_EQ(Cloud().AllValues().at("count").LongValue(), 1);
  EXPECT_TRUE(Cloud().Activate().GetResult());
  const ConfigValues values = Cloud().AllValues();
  EXPECT_EQ(values.at("count").LongValue(), 2);
  EXPECT_EQ(values.at("other").DoubleValue(), 0.5);
  EXPECT_TRUE(values.at("flag").BooleanValue());
  // A nested document comes back as compact text, without the space it had in the file.
  EXPECT_EQ(values.at("document").StringValue(), R"({"a":[1]})");
  EXPECT_THROW(values.at("text").LongValue(), Engine::FormatError);

  const Testing::LogCapture log;
  dataFolder.Write("remote_config.json", "{");
  EXPECT_THROW(fetch(), Engine::JsonError);
  // A file that cannot be parsed both throws and is remembered as a failure, with one warning in
  // the log.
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
  // The long number in the app secret is easy to find, so this shows that the secret is not
  // written to either file.
  EXPECT_THAT(Contents("attribution.jsonl") + Contents("preferences.json"), Not(HasSubstr("987654321")));

  Attribution().ForgetMe();
  EXPECT_THAT(Contents("attribution.jsonl") + Contents("preferences.json"), Not(HasSubstr(id)));
  const std::string forgotten = Contents("attribution.jsonl");
  // The first run still finds the preferences, which are then deleted. The second has nothing but
  // the log to learn from that the user asked to be forgotten, and must still write no event and
  // give no id.
  for (int run = 0; run < 2; ++run) {
    Restart();
    StartAttribution();
    Attribution().TrackEvent({.token = "later"});
    EXPECT_EQ(Attribution().AdvertisingId(), "");
    EXPECT_EQ(Contents("attribution.jsonl"), forgotten);
    std::filesystem::remove(dataFolder.Path() / "preferences.json");
  }
}

TEST_F(LocalServicesTest, ALogRollsOverOrElseDropsItsEventsWithOneWarning) {
  // Exactly at the limit, so the next event must first move the file aside and start a new one.
  dataFolder.Write("full.jsonl", std::string(EventLog::MaxBytes, ' '));
  EXPECT_TRUE(EventLog("full.jsonl").Append({}));
  EXPECT_LT(Contents("full.jsonl").size(), 100u);
  EXPECT_EQ(Contents("full.jsonl.1").size(), EventLog::MaxBytes);

  const Testing::LogCapture log;
  // A folder of that name makes opening the file fail. The second attempt fails as well but adds
  // no warning.
  std::filesystem::create_directory(dataFolder.Path() / "blocked.jsonl");
  EventLog blocked("blocked.jsonl");
  EXPECT_FALSE(blocked.Append({}));
  EXPECT_FALSE(blocked.Append({}));
  EXPECT_EQ(log.Warnings().size(), 1u);

  dataFolder.Write("stuck.jsonl", std::string(EventLog::MaxBytes, ' '));
  // Here the file itself is writable, but a folder blocks the name it should be moved to. The
  // event is dropped instead of letting the log grow past its limit.
  std::filesystem::create_directory(dataFolder.Path() / "stuck.jsonl.1");
  EventLog stuck("stuck.jsonl");
  EXPECT_FALSE(stuck.Append({}));
  EXPECT_FALSE(stuck.Append({}));
  EXPECT_EQ(Contents("stuck.jsonl").size(), EventLog::MaxBytes);
  // The first warning is from the blocked log above, as the capture spans both cases.
  EXPECT_THAT(log.Warnings(), ElementsAre(_, HasSubstr("stuck.jsonl.1")));
  std::filesystem::remove(dataFolder.Path() / "stuck.jsonl.1");
  // The same log object recovers once the obstacle is gone, so an earlier failure does not switch
  // it off.
  EXPECT_TRUE(stuck.Append({}));
  EXPECT_EQ(Contents("stuck.jsonl.1").size(), EventLog::MaxBytes);
}

TEST_F(LocalServicesTest, ALineReachesTheLogWholeOrNotAtAll) {
  const Testing::LogCapture log;
  Cloud().SetAnalyticsCollectionEnabled(true);
  Cloud().LogEvent("stage_start", std::vector<EventParameter>{{"stage", int64_t{1}}});
  const std::string before = Contents("analytics.jsonl");
  {
    // Leaves room for ten more bytes, fewer than the event needs, so the write breaks off in the
    // middle. The part already written must be taken back, or the next event would be glued to it.
    const Testing::FullDisk fullDisk(before.size() + 10);
    Cloud().LogEvent("shot", std::vector<EventParameter>{{"use_item", "PowerUp"}});
  }
  EXPECT_EQ(Contents("analytics.jsonl"), before);
  Cloud().LogEvent("opt_in", {});
  EXPECT_EQ(Contents("analytics.jsonl"), before + R"({"event":"opt_in","params":{},"time":"2026-01-01T00:00:00Z"})"
                                                  "\n");
  EXPECT_EQ(log.Warnings().size(), 1u);

  // What a run that was cut off might leave: half an event with no newline. The log must end that
  // line before it adds its own, so that just this one stays unreadable.
  const std::string torn = R"({"event":"tracked","adid":"a)";
  dataFolder.Write("attribution.jsonl", torn);
  StartAttribution();
  Attribution().TrackEvent({.token = "later"});
  EXPECT_THAT(Contents("attribution.jsonl"), AllOf(StartsWith(torn + "\n"), HasSubstr("later")));
  EXPECT_THAT(UnreadableLines("attribution.jsonl"), ElementsAre(torn));
}

}  // namespace
}  // namespace Sdk
