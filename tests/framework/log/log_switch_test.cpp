// One switch is on here, whatever the build's options are.
#undef QUARN_DEBUG
#undef QUARN_ENABLE_INFO_LOG
#undef QUARN_ENABLE_DEBUG_LOG
#undef QUARN_ENABLE_WARN_LOG
#undef QUARN_ENABLE_ERROR_LOG
#undef QUARN_ENABLE_ASSERT_LOG
#undef QUARN_ENABLE_EXCEPTION_LOG
#define QUARN_ENABLE_WARN_LOG

#include <gmock/gmock.h>

#include "framework/log/qn_assert.h"
#include "framework/log/recording_writer.h"

namespace Quarn::Core {
namespace {

TEST(LogSwitches, ACallThatIsSwitchedOffIsNotEvenEvaluated) {
  std::vector<std::string> entries;
  QnLog::Add(std::make_shared<RecordingWriter<1>>(entries));
  int evaluated = 0;
  // Counts how often a macro evaluates its message.
  const auto message = [&] { return std::to_string(++evaluated); };

  QN_LOG_INFO(message());
  QN_LOG_DEBUG(message());
  QN_LOG_WARN(message());
  QN_LOG_ERROR(message());
  QN_LOG_ASSERT(false, message());
  // Switched off, this does not throw either; otherwise the error would end the test here.
  QN_LOG_EXCEPTION(std::make_exception_ptr(Engine::Error(message())));
  QN_ASSERT(false, message());

  EXPECT_EQ(evaluated, 1);
  // The first 1 is the writer's number, the second the counter: no call before the warning
  // evaluated its message, and by the count none did after it.
  EXPECT_THAT(entries, testing::ElementsAre("1 warn:1"));
}

}  // namespace
}  // namespace Quarn::Core
