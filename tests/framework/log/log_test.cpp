/*
 * Tests the log with the debug switch on: how entries reach the writers, how assertions and
 * exceptions are reported, and how messages are formatted. The switch is set ahead of the log
 * headers, and only if the build has not set it already. The fixture adds a recording writer, so
 * the tests can compare the exact list of calls it received.
 */
#ifndef QUARN_DEBUG
#define QUARN_DEBUG
#endif

#include <optional>

#include <gmock/gmock.h>

#include "framework/log/qn_assert.h"
#include "framework/log/recording_writer.h"
#include "support/log_capture.h"

namespace Quarn::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LogTest : testing::Test {
  LogTest() { QnLog::Add(first); }

  std::vector<std::string> entries;
  std::shared_ptr<RecordingWriter<1>> first = std::make_shared<RecordingWriter<1>>(entries);
};

TEST_F(LogTest, OneWriterOfEachClassGetsEveryEntryInOrder) {
  QnLog::Add(std::make_shared<RecordingWriter<2>>(entries));
  // The log already has a writer of this class, so this one is ignored and first goes on
  // receiving.
  QnLog::Add(std::make_shared<RecordingWriter<1>>(entries));
  // The line of the QN_LOG_INFO call, which has to stay directly below.
  const int line = __LINE__ + 1;
  QN_LOG_INFO("a");
  QN_LOG_ERROR(std::string("b"));
  QN_LOG_WARN(42);
  QnLog::RemoveAll();
  QN_LOG_DEBUG("c");
  EXPECT_THAT(entries, ElementsAre("1 info:a", "2 info:a", "1 error:b", "2 error:b", "1 dispose:", "2 dispose:"));
  EXPECT_THAT(first->lastPlace, testing::ContainsRegex(fmt::format("log_test.cpp:{} .*TestBody", line)));
}

TEST_F(LogTest, AWriterMayAddAndRemoveWritersWhileItWrites) {
  const auto second = [&] {
    auto writer = std::make_shared<RecordingWriter<2>>(entries);
    // Only the log owns this writer, which still notes its entry after removing itself, so it must
    // stay alive until its call returns.
    writer->onWarn = QnLog::RemoveAll;
    return writer;
  };
  first->onWarn = [&] { QnLog::Add(second()); };
  QN_LOG_WARN("a");
  // The second writer joins during the write and still gets the entry. Its hook runs before its
  // note, so both disposals come first.
  EXPECT_THAT(entries, ElementsAre("1 warn:a", "1 dispose:", "2 dispose:", "2 warn:a"));
}

TEST_F(LogTest, OnlyAFailedAssertionIsFormatted) {
  // Formatting this would throw, as there is no argument 9.
  QN_LOG_ASSERT(true, "{9}", 1);
  QN_LOG_ASSERT(false, "{1} of {0}", 3, "two");
  int evaluated = 0;
  // The condition is evaluated once and comes out false, yet no entry is written; QN_LOG_ASSERT is
  // the one that reports.
  QN_ASSERT(++evaluated == 0, "never checked {0}", 1);
  QN_ASSERT("never checked {0}", "either");
  EXPECT_EQ(evaluated, 1);
  EXPECT_THAT(entries, ElementsAre("1 assert:two of 3"));
}

TEST_F(LogTest, AnExceptionIsWrittenAndThrownAgain) {
  const auto error = std::make_exception_ptr(Engine::IoError("lost"));
  EXPECT_THROW(QN_LOG_EXCEPTION(error), Engine::IoError);
  EXPECT_THAT(entries, ElementsAre("1 thrown:lost", "1 text:Engine::IoError: lost", "1 text:"));
  QnLog::RemoveAll();
  // The exception is thrown on even when there is no writer to note it.
  EXPECT_THROW(QN_LOG_EXCEPTION(error), Engine::IoError);
}

TEST_F(LogTest, TheEngineWriterKeepsEachSeverity) {
  Testing::LogCapture log;
  QnLog::Add(std::make_shared<QnEngineLogWriter>());
  QN_LOG_INFO("a");
  QN_LOG_DEBUG("b");
  QN_LOG_WARN("c");
  QN_LOG_ERROR("d");
  QN_LOG_ASSERT(false, "e");
  EXPECT_ANY_THROW(QN_LOG_EXCEPTION(std::make_exception_ptr(Engine::IoError("lost"))));
  EXPECT_THAT(log.Information(), ElementsAre("a", "b"));
  EXPECT_THAT(log.Warnings(), ElementsAre("c"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("d", HasSubstr("lost")));
}

TEST(LogFormat, FillsNumberedPlaceholders) {
  const char* noText = nullptr;
  // Null pointers and empty optionals become NULL, and a shared pointer shows the value it points
  // to.
  EXPECT_EQ(QnLog::Format("{0} {1} {2} {3}", noText, std::optional<int>(), std::make_shared<float>(1.5f), true),
            "NULL NULL 1.5 True");
  // Doubled braces stand for single ones. Width 3 pads on the left and -3 on the right.
  EXPECT_EQ(QnLog::Format("{{{0,3}|{0,-3:X}}}", 7), "{  7|7  }");
  for (const char* format : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}"}) {
    EXPECT_THROW(QnLog::Format(format, 7), Engine::FormatError) << format;
  }

  std::vector<std::any> args{std::any(), 5};
  EXPECT_EQ(QnLog::Format("{0} {1}", args), "NULL 5");
  // This overload replaces the arguments in the caller's vector with their texts.
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "NULL");
  EXPECT_EQ(std::any_cast<std::string>(args[1]), "5");
}

}  // namespace
}  // namespace Quarn::Core
