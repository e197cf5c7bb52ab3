/*
 * Ends unawaited work by routing its failure through one filter, and holds the touch guard around
 * a task.
 */
#include "app/async/ks_async.h"

#include "app/async/task_termination.h"
#include "app/ui/ks_ui_system.h"
#include "engine/platform/application.h"

namespace Kesto::Core {
namespace {

void RaiseUnlessCancelled(const std::exception_ptr& error) {
  if (IsCancellation(error)) return;
  try {
    std::rethrow_exception(error);
  } catch (const AssetError&) {
    // Content that cannot be used leaves nothing to play on with.
    Application::Fail(error);
  }
}

}  // namespace

void KsAsyncHandler::StartAsync(const Task<>& task) const {
  // The returned termination may be dropped: its subscription keeps it until the task completes.
  Nubo::Tasks::TaskCancellableAwaiterExtensions::Terminate(task, RaiseUnlessCancelled);
}

Task<> KsAsyncHandler::GuardAsync(Task<> task, Key key) {
  // Only an absent key becomes "GuardAsync"; the empty one from `KsAsync::Guard` stays empty.
  const auto release = DisposeOnExit(Require(UI::KsUI::TouchGuard()).Guard(key.value_or("GuardAsync")));
  co_await task;
}

}  // namespace Kesto::Core
