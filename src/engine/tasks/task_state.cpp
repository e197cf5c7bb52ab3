/*
 * Keeps continuations until the outcome is set, then runs them in the order they were added.
 */
#include "engine/tasks/task_state.h"

#include <utility>

#include "engine/core/console.h"

namespace Engine::Detail {

TaskStateBase::~TaskStateBase() {
  if (_error && !_isObserved) Console::Exception(_error, "a task that nobody awaited");
}

void TaskStateBase::OnCompleted(std::function<void()> continuation) {
  if (_isCompleted) return continuation();
  _continuations.push_back(std::move(continuation));
}

void TaskStateBase::Complete(std::exception_ptr error) {
  _isCompleted = true;
  _error = std::move(error);
  // The list is moved out first; a continuation added meanwhile runs at once and cannot disturb
  // the loop.
  for (const auto& continuation : std::exchange(_continuations, {})) RunLogged("unawaited work", continuation);
}

}  // namespace Engine::Detail
