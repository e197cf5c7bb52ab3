/*
 * Pins the exact text that the console logger hands to the engine log, read back through a
 * LogCapture. The first two tests use a logger directly for its format and its switch. The last
 * one installs it behind LogConfig, where a channel call produces no output and logging reads as
 * disabled even after SetEnabled(true).
 */
#include "foundation/log/engine_console_logger.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Wexlor::Logging {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using EngineConsoleLoggerTest = Testing::EngineTest;

TEST_F(EngineConsoleLoggerTest, WritesTheTextAndItsPlaceWhileItIsEnabled) {
  Testing::LogCapture log;
  EngineConsoleLogger logger;
  logger.Log(LogType::Warning, "P", "42", "/src/Boot/Loader", 7, "Open", false);
  logger.Log(LogType::Assert, "", "no", "", 9, "Run", false);
  logger.SetLogEnabled(false);
  logger.Log(LogType::Error, "", "unheard", "", 1, "Run", true);
  // Only the last part of the path is kept, so /src/Boot/Loader gives Loader:7, while an empty
  // path leaves nothing before the colon.
  EXPECT_THAT(log.Warnings(), ElementsAre("P42\n<size=10><i>Open() at Loader:7 </i></size>\n"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("no\n<size=10><i>Run() at :9 </i></size>\n"));
}

TEST_F(EngineConsoleLoggerTest, ColoursEverythingButErrors) {
  const auto format = [](bool isError) {
    return EngineConsoleLogger::FormatMessage("42", "P", "f", 1, "M", isError, Engine::Color{2, 0.5f, -1, 1});
  };
  // Channels are clamped before conversion: 2 becomes FF, 0.5 becomes 80 and -1 becomes 00.
  EXPECT_THAT(format(false), StartsWith("<color=#FF8000FF>P42</color>\n"));
  EXPECT_THAT(format(true), StartsWith("P42\n"));
}

TEST_F(EngineConsoleLoggerTest, IsNeverReachedByTheChannels) {
  struct Category : PackageLog<Category> {};
  Testing::LogCapture log;
  LogConfig::Logger() = std::make_shared<EngineConsoleLogger>();
  LogConfig::SetEnabled(true);
  Category::Fatal(42);
  EXPECT_FALSE(LogConfig::Enabled());
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Wexlor::Logging
