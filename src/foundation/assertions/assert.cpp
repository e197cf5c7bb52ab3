/*
 * Keeps one settings value in `Engine::ProcessState` and returns its flag by reference, so callers
 * can change it.
 */
#include "foundation/assertions/assert.h"

#include "engine/core/process_state.h"

namespace Wexlor::Assertions {
namespace {

struct Settings {
  bool raiseExceptions = true;
};

}  // namespace

bool& Assert::RaiseExceptions() { return Engine::ProcessState<Settings>().raiseExceptions; }

}  // namespace Wexlor::Assertions
