/*
 * Runs all tests under a console sink that turns logged errors into failures and prints milder
 * messages, with a listener that clears process-wide state after each test.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/process_state.h"
#include "engine/tasks/lifetime.h"

namespace {

/// Leaves nothing of one test for the next, also where no runtime did it.
class ProcessStateReset final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    Engine::Lifetime::Process().End();
    Engine::ResetProcessState();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership of the object.
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  Engine::Console::SetSink([](Engine::Severity severity, std::string_view message) {
    if (severity >= Engine::Severity::Error) {
      ADD_FAILURE() << "Logged: " << message;
    } else {
      // The precision bounds the output, since a string view need not end in a null.
      std::printf("%.*s\n", static_cast<int>(message.size()), message.data());
    }
  });
  return RUN_ALL_TESTS();
}
